#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages of the named groups, if any is missing:
#
#   tools/install-deps.sh play test
#
# As root it uses apt-get; otherwise it names the missing packages and stops. Each make target
# names the groups it needs (see the Makefile); a new group is one more line below.
set -eu

packages_of() {
    case $1 in
    # Building the program and playing: the compiler, Qt, the fonts that stand in for the
    # Windows ones and the message boxes' face, Qt's French texts.
    play) echo cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-liberation \
        fonts-dejavu-core qt6-translations-l10n ;;
    # `make test`: the test and benchmark libraries, the desktop-file validators, the French
    # dictionary the word list is made from, windres for the Windows resource script, and a
    # virtual X display with a window manager for the tests that need a real one (and Xorg's dummy
    # video driver with xrandr for two monitors side by side), and Orca, the screen reader, with
    # pyatspi to read the accessible tree.
    test) echo libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream wfrench \
        binutils-mingw-w64-i686 xvfb xauth openbox xdotool libxtst-dev x11-utils \
        xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils orca at-spi2-core \
        python3-pyatspi ;;
    # `make test-package`: building the Debian package and checking it.
    package) echo dpkg-dev lintian man-db ;;
    # `make fuzz`: clang and its libFuzzer run-time, both the release's default version (the
    # run-time's versioned package differs from one Debian release to the next).
    fuzz) echo clang libclang-rt-dev ;;
    # `make test-sanitize`: GCC's sanitizer run-times come with g++.
    sanitize) echo g++ ;;
    # `make test-valgrind`.
    valgrind) echo valgrind ;;
    # tools/debian-root.sh, which makes a root of another Debian release.
    debian) echo debootstrap ;;
    # `make lint`: clang-tidy reads the Windows sources through a 64-bit cross-build's compile
    # database, which takes its compiler and GoogleTest's sources to configure.
    lint) echo clang-tidy clang-format g++-mingw-w64-x86-64 googletest ;;
    # `make windows` and `make test-windows`: the MinGW-w64 cross-compilers, GoogleTest's sources
    # to build it for Windows, Wine to run the tests (the window tests on a virtual display with
    # a window manager), NSIS and 7-Zip for the Windows packages.
    windows) echo g++-mingw-w64-i686 g++-mingw-w64-x86-64 googletest wine64 xvfb xauth openbox \
        x11-utils nsis p7zip-full ;;
    *) return 1 ;;
    esac
}

[ $# -gt 0 ] || set -- play
packages=""
for group in "$@"; do
    if ! list=$(packages_of "$group"); then
        echo "install-deps.sh: no package group named '$group'" >&2
        exit 2
    fi
    packages="$packages $list"
done

# One dpkg-query for the lot; a package it does not know is missing too.
# shellcheck disable=SC2086
missing=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' $packages 2>/dev/null |
    awk -v wanted="$packages" '
        $2 == "installed" { have[$1] = 1 }
        END {
            n = split(wanted, list, " ")
            for (i = 1; i <= n; i++)
                if (!(list[i] in have) && !(list[i] in said)) { printf " %s", list[i]; said[list[i]] = 1 }
        }')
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
