#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the binary packages that dpkg-buildpackage left in PACKAGE_DIR: the program
# package's control fields, its files and the hardening of its programs, and the
# debug-symbols package beside it.
#   check_deb.sh PACKAGE_DIR
# Every language in i18n/languages.txt must have its translation, help file and pages.
set -uo pipefail
# The shipped languages, from the one list the build reads.
languages=$(grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../../i18n/languages.txt")
[ -n "$languages" ] || { echo "FAIL: no languages read from i18n/languages.txt"; exit 1; }

dir=$1

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

debs=("$dir"/tallowin_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one tallowin package in $dir, found: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

field() {
    dpkg-deb --field "$deb" "$1"
}

[ "$(field Package)" = "tallowin" ] || fail "Package is '$(field Package)'"
[ "$(field Maintainer)" = "Zorvane <info@zorvane.example>" ] || fail "Maintainer is '$(field Maintainer)'"
case "$(field Section)" in
education | games) ;;
*) fail "Section is '$(field Section)'" ;;
esac
depends=$(field Depends)
# Each entry is one package; where Debian releases name it differently (Debian 13 renamed
# the Qt core library for its 64-bit time), any of the names separated by | will do. The
# libraries come from the build's scan of the programs, with the versions they need.
for needed in libqt6widgets6 'libqt6core6|libqt6core6t64' libqt6gui6 libstdc++6 libc6 \
    qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6 fonts-liberation2 fonts-dejavu-core; do
    found=no
    IFS='|' read -ra names <<< "$needed"
    for name in "${names[@]}"; do
        [[ ",$depends," == *[,\ ]"$name"[\ ,\(]* ]] && found=yes
    done
    [ "$found" = yes ] || fail "Depends lacks $needed: $depends"
done
[[ "$depends" == *"libqt6widgets6"*"(>= "* ]] || fail "Depends names no library version: $depends"
recommends=$(field Recommends)
[[ "$recommends" == *xchm* ]] || fail "Recommends lacks a help viewer: $recommends"
[[ "$recommends" == *fonts-wqy-microhei* ]] || fail "Recommends lacks the font with Chinese letters: $recommends"
[[ "$recommends" == *libcanberra0* && "$recommends" == *sound-theme-freedesktop* ]] \
    || fail "Recommends lacks what sounds the bell on Wayland: $recommends"

dpkg-deb --contents "$deb" > "$tmp/contents.txt" || fail "dpkg-deb cannot list the package"
# The paths alone, without "./" and symlink targets.
awk '{ print $6 }' "$tmp/contents.txt" | sed 's|^\./|/|; s|/$||' > "$tmp/paths.txt"

expect_path() {
    grep -qxF "$1" "$tmp/paths.txt" || fail "the package lacks $1"
}
# A program's menu entry and icon are named after its AppStream component ID:
# tallowin-game's are org.example.zorvane.tallowin_game.desktop and .svg.
app_id() {
    echo "org.example.zorvane.${1//-/_}"
}

expect_path /usr/bin/tallowin-class
expect_path /usr/share/man/man8/tallowin-class.8.gz
for program in tallowin-game tallowin tallowin-progress; do
    expect_path "/usr/bin/$program"
    expect_path "/usr/share/applications/$(app_id "$program").desktop"
    expect_path "/usr/share/man/man6/$program.6.gz"
    expect_path "/usr/share/icons/hicolor/scalable/apps/$(app_id "$program").svg"
    for size in 16 32 48 64 128 256; do
        expect_path "/usr/share/icons/hicolor/${size}x${size}/apps/$(app_id "$program").png"
    done
done
expect_path /usr/share/tallowin/tallowin.chm
expect_path /usr/share/tallowin/html/index.html
expect_path /usr/share/tallowin/html/style.css
expect_path /usr/share/tallowin/html/images/drill-addition-parts.png
for language in $languages; do
    expect_path "/usr/share/tallowin/$language/tallowin.chm"
    expect_path "/usr/share/tallowin/$language/html/index.html"
    expect_path "/usr/share/tallowin/$language/html/style.css"
    expect_path "/usr/share/tallowin/$language/html/images/drill-addition-parts.png"
done
# English has a file too: the singular and plural of texts with a count.
for language in en $languages; do
    expect_path "/usr/share/tallowin/translations/tallowin_$language.qm"
done
expect_path /usr/share/metainfo/org.example.zorvane.tallowin_game.metainfo.xml
expect_path /usr/share/metainfo/org.example.zorvane.tallowin.metainfo.xml
expect_path /usr/share/metainfo/org.example.zorvane.tallowin_progress.metainfo.xml
expect_path /etc/xdg/Zorvane/Tallowin.reg
expect_path /usr/share/doc/tallowin/copyright
expect_path /usr/share/doc/tallowin/changelog.Debian.gz
# The record module in the package's private library folder, beside no other library.
module=$(grep -xE '/usr/lib/[^/]+/tallowin/record\.so' "$tmp/paths.txt")
[ -n "$module" ] || fail "the package lacks its record module /usr/lib/<architecture>/tallowin/record.so"

while IFS= read -r path; do
    case "$path" in
    "" | /usr | /usr/* | /etc | /etc/xdg | /etc/xdg/Zorvane | /etc/xdg/Zorvane/Tallowin.reg) ;;
    *) fail "the package installs $path" ;;
    esac
done < "$tmp/paths.txt"
# Files and folders belong to root, whoever built the package.
awk '$2 != "root/root" { print $2, $6 }' "$tmp/contents.txt" > "$tmp/owners.txt"
[ ! -s "$tmp/owners.txt" ] || fail "not owned by root: $(cat "$tmp/owners.txt")"

dpkg-deb --extract "$deb" "$tmp/root"
grep -qxF '"AppPath"="/usr/share/tallowin"' "$tmp/root/etc/xdg/Zorvane/Tallowin.reg" \
    || fail "the machine-wide file does not name /usr/share/tallowin: $(cat "$tmp/root/etc/xdg/Zorvane/Tallowin.reg")"

# The changelog's latest entry is the package's version: a new version needs its entry.
changelog_version=$(gzip -dc "$tmp/root/usr/share/doc/tallowin/changelog.Debian.gz" 2> /dev/null \
    | sed -n '1s/^tallowin (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$(field Version)" ] \
    || fail "changelog.Debian's latest entry is '$changelog_version', the package is $(field Version)"

dpkg-deb --control "$deb" "$tmp/control"
grep -qxF /etc/xdg/Zorvane/Tallowin.reg "$tmp/control/conffiles" 2> /dev/null \
    || fail "the machine-wide file is not a conffile"

# Debian's hardening flags reached the programs: position-independent, read-only
# relocations bound at start, the stack protector. (_FORTIFY_SOURCE leaves no mark when,
# as here, no call it checks is made.) The symbols are stripped into the debug-symbols
# package.
for program in tallowin-game tallowin tallowin-progress tallowin-class ${module:+module}; do
    binary=$tmp/root/usr/bin/$program
    [ "$program" = module ] && binary=$tmp/root$module
    readelf --file-header "$binary" 2> /dev/null | grep -q 'Type:.*DYN' || fail "$program is not position-independent"
    readelf --program-headers "$binary" 2> /dev/null | grep -q GNU_RELRO || fail "$program has no RELRO"
    readelf --dynamic "$binary" 2> /dev/null | grep -qE 'BIND_NOW|FLAGS_1.* NOW' || fail "$program is not bound now"
    readelf --dyn-syms --wide "$binary" 2> /dev/null > "$tmp/symbols.txt"
    grep -q __stack_chk_fail "$tmp/symbols.txt" || fail "$program has no stack protector"
    readelf --sections "$binary" 2> /dev/null | grep -q '\.debug_info' && fail "$program is not stripped"
    id=$(readelf --notes "$binary" 2> /dev/null | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
    [ -n "$id" ] && echo "$id" >> "$tmp/build-ids" || fail "$program has no build ID"
done

# The games load Qt SQL only with their record module, after the first paint; the
# progress program reads the record from the start.
for program in tallowin-game tallowin; do
    readelf --dynamic "$tmp/root/usr/bin/$program" 2> /dev/null | grep -q 'NEEDED.*libQt6Sql' \
        && fail "$program links Qt SQL, which its record module should bring"
done
[ -n "$module" ] && ! readelf --dynamic "$tmp/root$module" 2> /dev/null | grep -q 'NEEDED.*libQt6Sql' \
    && fail "the record module does not link Qt SQL"

dbgsyms=("$dir"/tallowin-dbgsym_*.deb)
if [ ${#dbgsyms[@]} -ne 1 ] || [ ! -f "${dbgsyms[0]}" ]; then
    fail "expected one debug-symbols package in $dir, found: ${dbgsyms[*]}"
else
    dpkg-deb --contents "${dbgsyms[0]}" > "$tmp/dbgsym.txt"
    while IFS= read -r id; do
        grep -q "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" "$tmp/dbgsym.txt" \
            || fail "the debug-symbols package lacks the symbols of build ID $id"
    done < "$tmp/build-ids"
fi

echo "--- control"
dpkg-deb --field "$deb"
echo "--- files"
cat "$tmp/contents.txt"

if [ "$failures" -gt 0 ]; then
    echo "debian package: $failures checks failed"
    exit 1
fi
echo "debian package: all checks passed"
