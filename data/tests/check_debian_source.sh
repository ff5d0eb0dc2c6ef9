#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian source package of the checkout in OUT_DIR, where it stays for the
# lintian check, and checks that it names the project's version and unpacks into a tree
# that dpkg-buildpackage can build.
#   check_debian_source.sh SOURCE_DIR OUT_DIR PROJECT_VERSION
# Exits 77 when SOURCE_DIR is not a git checkout (as in a package build).
set -uo pipefail

source_dir=$1
out=$2
project_version=$3

bash "$source_dir/scripts/debian-source" "$out" > "$out.log" 2>&1
status=$?
cat "$out.log"
[ "$status" -eq 77 ] && exit 77
[ "$status" -eq 0 ] || { echo "FAIL: the source package could not be made"; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

dsc=$(tail -n 1 "$out.log")
version=$(sed -n 's/^Version: //p' "$dsc")
# A new upstream version needs a changelog entry of its own.
[ "${version%-*}" = "$project_version" ] \
    || fail "debian/changelog's latest version is $version, the project's is $project_version"
tree=$out/tallowin-${version%-*}
[ -x "$tree/debian/rules" ] || fail "debian/rules is not executable in the unpacked source"
tar -tJf "$out/tallowin_${version%-*}.orig.tar.xz" | grep -q "^tallowin-${version%-*}/debian/" \
    && fail "the upstream tarball holds debian/"
(cd "$tree" && dpkg-source --before-build . > /dev/null 2>&1) || fail "dpkg-source cannot prepare the unpacked tree"
grep -q "^Package-List:" "$dsc" && grep -q "^ tallowin deb education optional arch=any" "$dsc" \
    || fail "the .dsc does not list the package tallowin: $(cat "$dsc")"

if [ "$failures" -gt 0 ]; then
    echo "debian source: $failures checks failed"
    exit 1
fi
echo "debian source: all checks passed"
