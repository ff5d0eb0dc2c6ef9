#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs both programs into a temporary prefix, starts each from another folder with
# an empty config folder on a real X server, presses its Help, and checks what the
# desktop is asked to open: the installed help file (found through the installed
# AppPath) when a CHM viewer is installed, the installed pages' index when only a
# browser is, and nothing but a message when neither is. Then the same with the programs
# in the build tree, which must open what the build made, with no install. With --system,
# the same with the programs that the Debian package installed in /usr, which find their
# help through the machine's /etc/xdg.
#   check_help_installed.sh CMAKE BUILD_DIR
#   check_help_installed.sh --system
set -uo pipefail
if [ "$1" = --system ]; then
    system=yes
else
    system=no
    cmake=$1
    build=$2
fi

for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done

tmp=$(mktemp -d)
xvfb=
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2> /dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

if [ "$system" = yes ]; then
    prefix=/usr
    config_dirs=/etc/xdg
    [ -x /usr/bin/tallowin ] && [ -x /usr/bin/tallowin-game ] || { echo "FAIL: the programs are not installed in /usr/bin"; exit 1; }
else
    prefix="$tmp/prefix"
    config_dirs="$tmp/nowhere"
    "$cmake" --install "$build" --prefix "$prefix" > /dev/null || { echo "FAIL: install"; exit 1; }
fi

# The desktop's opener, replaced by one that notes what it was asked to open.
mkdir -p "$tmp/bin" "$tmp/elsewhere" "$tmp/home" "$tmp/cache" "$tmp/share/applications"
cat > "$tmp/bin/xdg-open" << OPENER
#!/bin/sh
echo "\$1" >> "$tmp/opened"
OPENER
chmod +x "$tmp/bin/xdg-open"

# The programs installed on this desktop: menu entries in a data folder of its own, beside
# the system's MIME database (which tells a .chm from an .html file).
mime=
IFS=: read -ra data_dirs <<< "${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
for dir in "${data_dirs[@]}"; do
    [ -f "$dir/mime/mime.cache" ] && mime="$dir/mime" && break
done
[ -n "$mime" ] || { echo "SKIP: no MIME database (shared-mime-info) is installed"; exit 0; }
ln -s "$mime" "$tmp/share/mime"
# installed [viewer] [browser]: puts these programs' menu entries in place, no others.
installed() {
    rm -f "$tmp/share/applications/"*.desktop
    local program
    for program in "$@"; do
        case $program in
        viewer) types="application/vnd.ms-htmlhelp;" ;;
        browser) types="text/html;application/xhtml+xml;" ;;
        esac
        printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s %%f\nMimeType=%s\n' \
            "$program" "$program" "$types" > "$tmp/share/applications/$program.desktop"
    done
}

# Xvfb picks a free display itself and writes its number once it accepts clients. Every
# wait below is for an event, with a deadline that only a fault reaches, even on a
# loaded machine.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$tmp/display" > /dev/null 2>&1 &
xvfb=$!
for _ in $(seq 600); do
    [ -s "$tmp/display" ] && break
    kill -0 "$xvfb" 2> /dev/null || break
    sleep 0.1
done
[ -s "$tmp/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$tmp/display")

failures=0
# run EXECUTABLE TITLE EXPECTED CLICKS...: starts the program, waits for its window,
# clicks at the given places relative to the window ("menu" among them waits for the
# menu opened by the click before to be on screen), and checks that the desktop was
# asked to open the file EXPECTED, or, when EXPECTED is "message: TITLE", that nothing
# was opened and a message box of that title came up. The desktop's language is
# $language (as LANGUAGE lists them), English when it is empty.
run() {
    local executable=$1 title=$2 expected=$3 program
    program=$(basename "$executable")
    shift 3
    rm -f "$tmp/opened"
    (cd "$tmp/elsewhere" && env -i PATH="$tmp/bin:/usr/bin:/bin" DISPLAY="$DISPLAY" HOME="$tmp/home" \
        XDG_CONFIG_HOME="$tmp/home/.config" XDG_CONFIG_DIRS="$config_dirs" XDG_RUNTIME_DIR="$tmp" \
        XDG_CACHE_HOME="$tmp/cache" \
        XDG_DATA_HOME="$tmp/home/.local/share" XDG_DATA_DIRS="$tmp/share" \
        LANGUAGE="${language:-}" QT_QPA_PLATFORM=xcb "$executable") > "$tmp/$program.log" 2>&1 &
    app=$!
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
    if [ -z "$window" ]; then
        echo "FAIL: $executable showed no window \"$title\""
        failures=$((failures + 1))
        return
    fi
    sleep 0.5
    local x y
    eval "$(xdotool getwindowgeometry --shell "$window")"
    x=$X y=$Y
    while [ $# -gt 0 ]; do
        if [ "$1" = menu ]; then
            # The open menu is a second window of the program's class, beside its own.
            local shown=1
            for _ in $(seq 300); do
                shown=$(xdotool search --onlyvisible --classname "^$program\$" | wc -l)
                [ "$shown" -ge 2 ] && break
                sleep 0.1
            done
            if [ "$shown" -lt 2 ]; then
                echo "FAIL: $executable showed no menu"
                failures=$((failures + 1))
                kill "$app" 2> /dev/null
                wait "$app" 2> /dev/null
                app=
                return
            fi
            shift
            continue
        fi
        xdotool mousemove $((x + $1)) $((y + $2)) click 1
        shift 2
    done
    if [[ $expected == "message: "* ]]; then
        local box
        box=$(timeout 30 xdotool search --sync --onlyvisible --name "^${expected#message: }\$" | head -n 1)
        if [ -n "$box" ] && [ ! -e "$tmp/opened" ]; then
            echo "ok: $executable showed the message \"${expected#message: }\""
        else
            echo "FAIL: $executable asked to open \"$(cat "$tmp/opened" 2> /dev/null)\"" \
                "and showed ${box:+a}${box:-no} message box \"${expected#message: }\""
            failures=$((failures + 1))
        fi
    else
        for _ in $(seq 300); do
            [ -s "$tmp/opened" ] && break
            sleep 0.1
        done
        if [ "$(cat "$tmp/opened" 2> /dev/null)" = "file://$expected" ]; then
            echo "ok: $executable opened $expected"
        else
            echo "FAIL: $executable asked to open \"$(cat "$tmp/opened" 2> /dev/null)\", not \"$expected\""
            cat "$tmp/$program.log"
            failures=$((failures + 1))
        fi
    fi
    kill "$app" 2> /dev/null
    wait "$app" 2> /dev/null
    app=
}

# The drill: the "?" button on the question area's corner. The table game: the Game
# menu, then its first item, Help.
drill_help=(12 12)
game_help=(20 10 menu 30 36)

trees=("$prefix/share/tallowin")
[ "$system" = yes ] || trees+=("$(cd "$build" && pwd)/help")
for tree in "${trees[@]}"; do
    if [ "$tree" = "$prefix/share/tallowin" ]; then
        drill="$prefix/bin/tallowin" game="$prefix/bin/tallowin-game"
    else
        drill="$build/drill/tallowin" game="$build/tablegame/tallowin-game"
    fi
    installed viewer browser
    run "$drill" Tallowin "$tree/tallowin.chm" "${drill_help[@]}"
    run "$game" "Tallowin game 1.0" "$tree/tallowin.chm" "${game_help[@]}"
    # An installed package: that both programs start and open their help is enough here;
    # the finer rules are the build's tests.
    [ "$system" = yes ] && continue
    installed browser
    run "$drill" Tallowin "$tree/html/index.html" "${drill_help[@]}"
    run "$game" "Tallowin game 1.0" "$tree/html/index.html" "${game_help[@]}"
    installed
    run "$game" "Tallowin game 1.0" "message: Tallowin game" "${game_help[@]}"
    # The help in the desktop's first language that has one, English otherwise.
    installed viewer browser
    language=de run "$drill" Tallowin "$tree/de/tallowin.chm" "${drill_help[@]}"
    language=sv:pt_BR:fr run "$game" "Tallowin game 1.0" "$tree/pt_BR/tallowin.chm" "${game_help[@]}"
    language=sv run "$drill" Tallowin "$tree/tallowin.chm" "${drill_help[@]}"
    installed browser
    language=it run "$drill" Tallowin "$tree/it/html/index.html" "${drill_help[@]}"
done

# Starting the programs wrote nothing into the home folder, and nothing into the cache
# folder but fontconfig's own cache, which fontconfig writes whenever the machine's font
# cache is older than a font installed since: the machine's state, not the programs'.
if [ -n "$(find "$tmp/home" -type f 2> /dev/null)" ]; then
    echo "FAIL: files appeared in the home folder: $(find "$tmp/home" -type f)"
    failures=$((failures + 1))
fi
written=$(find "$tmp/cache" -type f ! -path "$tmp/cache/fontconfig/*.cache-[0-9]*" \
    ! -path "$tmp/cache/fontconfig/CACHEDIR.TAG" 2> /dev/null)
if [ -n "$written" ]; then
    echo "FAIL: files appeared in the cache folder besides fontconfig's: $written"
    failures=$((failures + 1))
fi
exit $((failures > 0))
