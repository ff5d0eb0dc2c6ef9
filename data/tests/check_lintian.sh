#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian on Debian packages (a source package's .dsc, a build's .changes, a .deb);
# any error or warning fails. Informational notes are shown, but pass.
#   check_lintian.sh LINTIAN LOG FILE...
set -uo pipefail

lintian=$1
log=$2
shift 2

for file in "$@"; do
    [ -f "$file" ] || { echo "FAIL: no package to check: $file"; exit 1; }
done
"$lintian" --version
# Overrides are shown (O:) beside their reasons (N:). Lintian's own --fail-on does not go
# with --show-overrides, so its report is read instead: E: is an error, W: a warning.
"$lintian" --fail-on none --display-info --show-overrides "$@" > "$log" 2>&1
status=$?
cat "$log"
names=$(for file in "$@"; do basename "$file"; done | tr '\n' ' ')
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian could not check $names(exit status $status)"
    exit 1
fi
count=$(grep -cE '^[EW]: ' "$log")
if [ "$count" -gt 0 ]; then
    echo "FAIL: lintian finds $count errors or warnings in $names"
    exit 1
fi
echo "lintian: no errors and no warnings in $names"
