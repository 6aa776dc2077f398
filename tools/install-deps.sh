#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages that building, running and testing Vorla need, if any is missing.
# As root it uses apt-get; otherwise it names the missing packages and stops.
set -eu

packages="cmake make g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
libbenchmark-dev fonts-liberation desktop-file-utils appstream binutils-mingw-w64-i686 dpkg-dev
xvfb xauth qt6-qpa-plugins qt6-translations-l10n wfrench valgrind clang libclang-rt-14-dev"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Vorla needs these Debian packages:$missing" >&2
    echo "Install them with: sudo apt-get install$missing" >&2
    exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq $missing
