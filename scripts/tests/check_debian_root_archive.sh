#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives scripts/debian-root apt sources of the kinds a machine may have and checks the
# Debian archive address it would hand to debootstrap.
#   check_debian_root_archive.sh
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf 'ID=debian\nVERSION_CODENAME=bookworm\n' > "$tmp/os-release"
failures=0

# expect NAME ADDRESS: the sources written into $tmp/NAME give ADDRESS ("" for none).
expect() {
    local got status=0
    got=$(APT_DIR="$tmp/$1" OS_RELEASE="$tmp/os-release" bash "$here/scripts/debian-root" --print-archive) || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $1 ends the script with status $status"
        failures=$((failures + 1))
    elif [ "$got" = "$2" ]; then
        echo "ok: $1"
    else
        echo "FAIL: $1 gives \"$got\", not \"$2\""
        failures=$((failures + 1))
    fi
}
# sources NAME FILE: writes standard input as FILE of apt folder NAME.
sources() {
    mkdir -p "$tmp/$1/sources.list.d"
    cat > "$tmp/$1/$2"
}

debian='Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'
security='Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'

sources plain sources.list.d/debian.sources <<< "$security

$debian"
expect plain http://deb.debian.org/debian

sources disabled sources.list.d/debian.sources <<< "Enabled: no
Types: deb
URIs: https://old.example.org/debian
Suites: bookworm
Components: main

$debian"
expect disabled http://deb.debian.org/debian

sources third-party sources.list.d/aaa.sources <<< 'Types: deb
URIs: https://download.example.com/linux/debian/
Suites: bookworm
Components: stable
Signed-By: /etc/apt/keyrings/example.gpg'
sources third-party sources.list.d/debian.sources <<< "$debian"
expect third-party http://deb.debian.org/debian

sources other-suite sources.list.d/debian.sources <<< 'Types: deb-src
URIs: http://src.example.org/debian
Suites: bookworm
Components: main

Types: deb
URIs: http://testing.example.org/debian
Suites: trixie
Components: main

Types: deb
URIs: https://mirror.example.org/debian/
Suites: bookworm
Components: main'
expect other-suite https://mirror.example.org/debian/

sources mirror-list sources.list.d/debian.sources <<< "Types: deb
URIs: mirror+file:$tmp/mirror-list/mirrors.list
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
printf 'https://fast.example.org/debian priority:1\nhttp://deb.debian.org/debian\n' > "$tmp/mirror-list/mirrors.list"
expect mirror-list https://fast.example.org/debian

sources cdrom-only sources.list <<< '# deb http://deb.debian.org/debian bookworm main
deb cdrom:[Debian GNU/Linux 12]/ bookworm main
deb [arch=amd64] http://deb.debian.org/debian bookworm-updates main'
expect cdrom-only ""

sources one-line sources.list <<< 'deb [signed-by=/usr/share/keyrings/example.gpg] https://apt.example.com bookworm main
deb [arch=amd64] http://ftp.de.debian.org/debian/ bookworm main contrib'
expect one-line http://ftp.de.debian.org/debian/

exit $((failures > 0))
