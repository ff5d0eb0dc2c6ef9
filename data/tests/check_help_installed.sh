#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs both programs into a temporary prefix, starts each from another folder with
# an empty config folder on a real X server, presses its Help, and expects the desktop
# to be asked to open the installed help file (found through the installed AppPath).
# Then the same with the programs in the build tree, which must open the help file that
# the build made, with no install.
#   check_help_installed.sh CMAKE BUILD_DIR
set -uo pipefail
cmake=$1
build=$2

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

prefix="$tmp/prefix"
"$cmake" --install "$build" --prefix "$prefix" > /dev/null || { echo "FAIL: install"; exit 1; }
help="$prefix/share/tallowin/tallowin.chm"

# The desktop's opener, replaced by one that notes what it was asked to open.
mkdir -p "$tmp/bin" "$tmp/elsewhere" "$tmp/home"
cat > "$tmp/bin/xdg-open" << OPENER
#!/bin/sh
echo "\$1" >> "$tmp/opened"
OPENER
chmod +x "$tmp/bin/xdg-open"

display=:$((80 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display

failures=0
# run EXECUTABLE TITLE HELP_FILE CLICKS...: starts the program, waits for its window,
# clicks at the given places relative to the window, and waits for HELP_FILE to be opened.
run() {
    local executable=$1 title=$2 help=$3 program
    program=$(basename "$executable")
    shift 3
    rm -f "$tmp/opened"
    (cd "$tmp/elsewhere" && env -i PATH="$tmp/bin:/usr/bin:/bin" DISPLAY="$DISPLAY" HOME="$tmp/home" \
        XDG_CONFIG_HOME="$tmp/home/.config" XDG_CONFIG_DIRS="$tmp/nowhere" XDG_RUNTIME_DIR="$tmp" \
        QT_QPA_PLATFORM=xcb "$executable") > "$tmp/$program.log" 2>&1 &
    app=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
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
        xdotool mousemove $((x + $1)) $((y + $2)) click 1
        sleep 0.5
        shift 2
    done
    for _ in $(seq 50); do
        [ -s "$tmp/opened" ] && break
        sleep 0.1
    done
    if [ "$(cat "$tmp/opened" 2> /dev/null)" = "file://$help" ]; then
        echo "ok: $executable opened $help"
    else
        echo "FAIL: $executable asked to open \"$(cat "$tmp/opened" 2> /dev/null)\", not \"$help\""
        cat "$tmp/$program.log"
        failures=$((failures + 1))
    fi
    kill "$app" 2> /dev/null
    wait "$app" 2> /dev/null
    app=
}

# The drill: the "?" button on the question area's corner. The table game: the Game
# menu, then its first item, Help.
drill_help=(12 12)
game_help=(20 10 30 36)

run "$prefix/bin/tallowin" Tallowin "$help" "${drill_help[@]}"
run "$prefix/bin/tallowin-game" "Tallowin game 1.0" "$help" "${game_help[@]}"

build_help="$(cd "$build" && pwd)/help/tallowin.chm"
run "$build/drill/tallowin" Tallowin "$build_help" "${drill_help[@]}"
run "$build/tablegame/tallowin-game" "Tallowin game 1.0" "$build_help" "${game_help[@]}"

# Starting the programs wrote nothing into the home folder's config.
if [ -n "$(find "$tmp/home" -type f 2> /dev/null)" ]; then
    echo "FAIL: files appeared in the home folder: $(find "$tmp/home" -type f)"
    failures=$((failures + 1))
fi
exit $((failures > 0))
