#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian on the Debian package that the debian_package test left in PACKAGE_DIR;
# any error or warning fails. Informational notes are shown, but pass.
#   check_lintian.sh LINTIAN PACKAGE_DIR
set -uo pipefail

lintian=$1
dir=$2

debs=("$dir"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one package in $dir, found: ${debs[*]}"
    exit 1
fi
"$lintian" --version
# Overrides are shown (O:) beside their reasons (N:). Lintian's own --fail-on does not go
# with --show-overrides, so its report is read instead: E: is an error, W: a warning.
"$lintian" --fail-on none --display-info --show-overrides "${debs[0]}" > "$dir/lintian.log" 2>&1
status=$?
cat "$dir/lintian.log"
if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian could not check $(basename "${debs[0]}") (exit status $status)"
    exit 1
fi
count=$(grep -cE '^[EW]: ' "$dir/lintian.log")
if [ "$count" -gt 0 ]; then
    echo "FAIL: lintian finds $count errors or warnings in $(basename "${debs[0]}")"
    exit 1
fi
echo "lintian: no errors and no warnings in $(basename "${debs[0]}")"
