#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build as a user would and checks what lands where:
#   1. `cmake --install --prefix` to a folder chosen only at install time, whose name holds
#      a double quote, which the settings file must escape, and other awkward characters;
#   2. a staged system install (DESTDIR, prefix /usr), as a package build does it.
# In both, the programs' files, the help file and its pages, the menu entries, the icons
# and the metainfo must be there, the machine-wide settings file must name the help folder, and
# nothing may go into the user's own folders.
#   check_install.sh CMAKE BUILD_DIR APPDIR_PROBE [APPSTREAMCLI]
# Every language in i18n/languages.txt must have its translation, help file and pages.
set -uo pipefail
# The shipped languages, from the one list the build reads.
languages=$(grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../../i18n/languages.txt")
[ -n "$languages" ] || { echo "FAIL: no languages read from i18n/languages.txt"; exit 1; }

cmake=$1
build=$2
probe=$3
appstreamcli=${4:-}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A home of its own: an install must leave it untouched.
export HOME="$tmp/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$HOME" "$tmp/elsewhere"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expect_file() {
    [ -f "$1" ] && [ -s "$1" ] || fail "missing or empty: $1"
}

expect_png() {
    local file=$1 size=$2
    if [ ! -f "$file" ]; then
        fail "missing: $file"
        return
    fi
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    local header
    header=$(od -An -tx1 -N24 "$file" | tr -d ' \n')
    [ "${header:0:16}" = "89504e470d0a1a0a" ] || fail "not a PNG: $file"
    local width=$((16#${header:32:8})) height=$((16#${header:40:8}))
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$file is ${width}x${height}, not ${size}x${size}"
}

# The settings file's text for an AppPath, quoted as the programs read it.
expected_settings() {
    local path=$1
    path=${path//\\/\\\\}
    path=${path//\"/\\\"}
    printf 'Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\Software\\Zorvane\\Tallowin]\n"AppPath"="%s"\n' "$path"
}

expect_settings_file() {
    local file=$1 app_path=$2
    if [ ! -f "$file" ]; then
        fail "missing machine-wide settings file: $file"
        return
    fi
    [ "$(cat "$file")" = "$(expected_settings "$app_path")" ] \
        || fail "$file should name $app_path; it reads:"$'\n'"$(cat "$file")"
}

# Every file the install reports must lie under root.
expect_installed_under() {
    local log=$1 root=$2 path
    local count=0
    while IFS= read -r path; do
        count=$((count + 1))
        case "$path" in
        "$root"/*) ;;
        *) fail "installed outside $root: $path" ;;
        esac
    done < <(sed -n 's/^-- \(Installing\|Up-to-date\): //p' "$log")
    [ "$count" -gt 0 ] || fail "the install reported no files"
}

# A program's menu entry and icon are named after its AppStream component ID:
# tallowin-game's are org.example.zorvane.tallowin_game.desktop and .svg.
app_id() {
    echo "org.example.zorvane.${1//-/_}"
}

expect_layout() {
    local root=$1 # the install prefix as seen on disk
    for program in tallowin-game tallowin tallowin-progress; do
        [ -x "$root/bin/$program" ] || fail "missing program: $root/bin/$program"
        expect_file "$root/share/applications/$(app_id "$program").desktop"
        gzip -t "$root/share/man/man6/$program.6.gz" 2> /dev/null || fail "missing or damaged: $root/share/man/man6/$program.6.gz"
        expect_file "$root/share/icons/hicolor/scalable/apps/$(app_id "$program").svg"
        for size in 16 32 48 64 128 256; do
            expect_png "$root/share/icons/hicolor/${size}x${size}/apps/$(app_id "$program").png" "$size"
        done
    done
    # The administrator's tool of the class record, without a menu entry or icon.
    [ -x "$root/bin/tallowin-class" ] || fail "missing program: $root/bin/tallowin-class"
    gzip -t "$root/share/man/man8/tallowin-class.8.gz" 2> /dev/null || fail "missing or damaged: $root/share/man/man8/tallowin-class.8.gz"
    # The record module, which the games load after their first paint, in the private
    # library folder (lib/tallowin, or lib/<architecture>/tallowin as Debian has it).
    local modules
    modules=$(find "$root/lib" -path '*/tallowin/record.so' 2> /dev/null)
    [ "$(grep -c . <<< "$modules")" = 1 ] || fail "not one record module under $root/lib: ${modules:-none}"
    expect_file "$root/share/tallowin/tallowin.chm"
    # The pages the help file is made from, opened in the browser when the desktop has
    # no CHM viewer: all of them, as the build left them.
    expect_file "$root/share/tallowin/html/index.html"
    expect_file "$root/share/tallowin/html/style.css"
    # The pages' pictures too, in html/images.
    local page
    for page in "$build"/help/html/* "$build"/help/html/images/*; do
        [ -f "$page" ] || continue
        cmp -s "$page" "$root/share/tallowin/html/${page#"$build"/help/html/}" \
            || fail "help page not installed as built: $root/share/tallowin/html/${page#"$build"/help/html/}"
    done
    [ -n "$(ls "$build"/help/html/images/*.png 2> /dev/null)" ] || fail "the build made no pictures in help/html/images"
    # The build tree's pointer to its own help folder stays in the build tree.
    [ -z "$(find "$root" -name tallowin-build-tree.reg)" ] || fail "the build tree's settings file was installed"
    for language in $languages; do
        expect_file "$root/share/tallowin/$language/tallowin.chm"
        for page in "$build/help/$language"/html/*.html "$build/help/$language"/html/*.css \
            "$build/help/$language"/html/images/*.png; do
            cmp -s "$page" "$root/share/tallowin/$language/html/${page#"$build/help/$language"/html/}" \
                || fail "help page not installed as built: $root/share/tallowin/$language/html/${page#"$build/help/$language"/html/}"
        done
        [ -z "$(find "$root/share/tallowin/$language" -name '*.hh?')" ] \
            || fail "the help project files of $language were installed"
    done
    # English has a file too: the singular and plural of texts with a count.
    for language in en $languages; do
        expect_file "$root/share/tallowin/translations/tallowin_$language.qm"
    done
    expect_file "$root/share/metainfo/org.example.zorvane.tallowin_game.metainfo.xml"
    expect_file "$root/share/metainfo/org.example.zorvane.tallowin.metainfo.xml"
    expect_file "$root/share/metainfo/org.example.zorvane.tallowin_progress.metainfo.xml"
    expect_file "$root/share/doc/tallowin/copyright"
    # Debian's changelog belongs to the Debian package only.
    [ ! -e "$root/share/doc/tallowin/changelog.Debian.gz" ] || fail "an install outside the package has changelog.Debian.gz"
}

echo "== install to a prefix given only at install time"
# (CMake itself turns backslashes in install paths into slashes, so none is tried here.)
prefix="$tmp/Zoë's \"games\" here"
if ! "$cmake" --install "$build" --prefix "$prefix" > "$tmp/prefix.log" 2>&1; then
    cat "$tmp/prefix.log"
    fail "cmake --install --prefix failed"
fi
expect_layout "$prefix"
expect_installed_under "$tmp/prefix.log" "$prefix"
expect_settings_file "$prefix/etc/xdg/Zorvane/Tallowin.reg" "$prefix/share/tallowin"

# man finds and shows the pages in the install's own manual folder.
if command -v man > /dev/null; then
    for program in tallowin-game tallowin tallowin-progress; do
        found=$(man -M "$prefix/share/man" -w "$program" 2>&1)
        [ "$found" = "$prefix/share/man/man6/$program.6.gz" ] || fail "man -w $program gives '$found'"
        MANPAGER=cat MANWIDTH=80 man -M "$prefix/share/man" "$program" 2> /dev/null | grep -q "^SEE ALSO" \
            || fail "man $program shows no manual page"
    done
fi

# Started from its bin folder and from another folder, with no system configuration,
# a program finds the installed help folder through the file beside its install.
cp "$probe" "$prefix/bin/"
output=$(cd "$tmp/elsewhere" && XDG_CONFIG_DIRS="$tmp/no-such-folder" "$prefix/bin/$(basename "$probe")")
status=$?
found=$(sed -n 1p <<< "$output")
[ "$found" = "$prefix/share/tallowin" ] || fail "an installed program reads the install folder as '$found'"
[ "$status" -eq 0 ] || fail "an installed program does not find the help file in '$found'"
[ "$(sed -n 2p <<< "$output")" = de ] || fail "an installed program does not find its German translation"
[ "$(sed -n 3p <<< "$output")" = record ] || fail "an installed program does not find its record module"

# The same reader outside any install falls back to the current folder and misses the
# help file: the check above is one that can fail.
output=$(cd "$tmp/elsewhere" && XDG_CONFIG_DIRS="$tmp/no-such-folder" "$probe")
status=$?
found=$(sed -n 1p <<< "$output")
[ "$found" = "$tmp/elsewhere" ] && [ "$status" -eq 1 ] \
    || fail "outside an install the reader gives '$found' (status $status), not the current folder without help"
[ "$(sed -n 2p <<< "$output")" = en ] || fail "outside an install the reader finds a German translation"
[ "$(sed -n 3p <<< "$output")" = "no record" ] || fail "outside an install the reader finds a record module"

echo "== staged system install (DESTDIR, prefix /usr)"
stage="$tmp/stage"
if ! DESTDIR="$stage" "$cmake" --install "$build" --prefix /usr > "$tmp/stage.log" 2>&1; then
    cat "$tmp/stage.log"
    fail "DESTDIR install failed"
fi
expect_layout "$stage/usr"
expect_installed_under "$tmp/stage.log" "$stage"
expect_settings_file "$stage/etc/xdg/Zorvane/Tallowin.reg" "/usr/share/tallowin"
[ ! -e "$stage/usr/etc" ] || fail "a system install put configuration under /usr/etc"

if [ -n "$appstreamcli" ]; then
    # Metainfo, menu entries and icons checked together, as a software centre sees them.
    "$appstreamcli" validate-tree --no-net "$stage" > "$tmp/tree.log" 2>&1 \
        || fail "appstreamcli validate-tree: $(cat "$tmp/tree.log")"
fi

leftovers=$(find "$HOME" -mindepth 1)
[ -z "$leftovers" ] || fail "the install wrote into the user's folders:"$'\n'"$leftovers"

if [ "$failures" -gt 0 ]; then
    echo "install layout: $failures checks failed"
    exit 1
fi
echo "install layout: all checks passed"
