#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares two builds of a Debian package file by file, leaving out only the CHM help
# files, which the CHM compiler does not write the same twice: the same files with the
# same owners, modes and times, the same contents, the same control files (but for the
# help files' checksums). Says what differs and exits 1 when anything else does.
#   compare_debs.sh FIRST.deb SECOND.deb
set -uo pipefail

first=$1
second=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

status=0
for side in first second; do
    deb=${!side}
    dpkg-deb --raw-extract "$deb" "$tmp/$side" || { echo "cannot unpack $deb"; exit 1; }
    dpkg-deb --contents "$deb" > "$tmp/$side.list"
    [ -f "$tmp/$side/DEBIAN/md5sums" ] && grep -v '\.chm$' "$tmp/$side/DEBIAN/md5sums" > "$tmp/$side.md5sums"
    rm -f "$tmp/$side/DEBIAN/md5sums"
done
# Owners, modes, sizes and times of every file; a help file's size may differ.
sed -E 's/^(\S+ \S+) +[0-9]+ (.*\.chm)$/\1 - \2/' "$tmp/first.list" > "$tmp/first.list.cut"
sed -E 's/^(\S+ \S+) +[0-9]+ (.*\.chm)$/\1 - \2/' "$tmp/second.list" > "$tmp/second.list.cut"
diff "$tmp/first.list.cut" "$tmp/second.list.cut" || status=1
if [ -f "$tmp/first.md5sums" ] || [ -f "$tmp/second.md5sums" ]; then
    diff "$tmp/first.md5sums" "$tmp/second.md5sums" || status=1
fi
diff -r --no-dereference -x '*.chm' "$tmp/first" "$tmp/second" || status=1
exit $status
