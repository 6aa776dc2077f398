#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# run-at-dpi.sh <dpi> <prefix> <wine64> <program> [arguments...]
#
# Runs a Windows program under Wine on a desktop of <dpi> dots per inch: in the Wine prefix
# <prefix>, made on the first run, whose HKCU\Control Panel\Desktop LogPixels says so. Wine reads
# it when its server starts: the server is stopped after the value is written, and again at the
# end. VORLA_TEST_DPI tells the program the DPI it should find.
set -eu
dpi=$1
prefix=$2
wine=$3
shift 3
server="$(dirname "$wine")/wineserver"
[ -x "$server" ] || server=wineserver
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$prefix"
"$server" -k 2>/dev/null || true
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    </dev/null >/dev/null 2>&1
"$server" -w
trap '"$server" -k 2>/dev/null || true' EXIT
VORLA_TEST_DPI=$dpi "$wine" "$@"
