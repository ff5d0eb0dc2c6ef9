#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks one manual page: it renders without a single warning, its NAME line gives the
# whatis entry that apropos and man -k show, and every page it names under SEE ALSO in
# its own section sits beside it.
#   check_man_page.sh GROFF PAGE
set -uo pipefail

groff=$1
page=$2
name=$(basename "$page")
name=${name%.*}
section=${page##*.}

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

warnings=$("$groff" -man -Tutf8 -ww -z "$page" 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "groff exits with $status"
[ -z "$warnings" ] || fail "groff warns:"$'\n'"$warnings"

if command -v lexgrog > /dev/null; then
    whatis=$(lexgrog "$page" 2>&1)
    [[ "$whatis" == *": \"$name - "?* ]] \
        || fail "no whatis entry for $name: $whatis"
fi

# The rendered page, as a reader sees it.
text=$("$groff" -man -Tutf8 -P-c -P-b -P-u "$page" 2> /dev/null)
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "SEE ALSO"; do
    grep -qx "$heading" <<< "$text" || fail "no $heading section"
done
see_also=$(sed -n '/^SEE ALSO$/,/^[A-Z]/p' <<< "$text")
references=$(grep -oE '[a-z][a-z0-9-]*\('"$section"'\)' <<< "$see_also" | sort -u)
# A page alone in its section (the administrator's tool) names the others it goes with.
if [ -z "$references" ] && ls "$(dirname "$page")"/*."$section" | grep -qv "/$name\.$section\$"; then
    fail "SEE ALSO names no page of section $section"
fi
[ -n "$references" ] || grep -qE '[a-z][a-z0-9-]*\([0-9]\)' <<< "$see_also" || fail "SEE ALSO names no page"
for reference in $references; do
    other=$(dirname "$page")/${reference%(*}.$section
    [ -f "$other" ] || fail "SEE ALSO names $reference, but there is no $other"
done

if [ "$failures" -gt 0 ]; then
    echo "$name($section): $failures checks failed"
    exit 1
fi
echo "$name($section): renders cleanly"
