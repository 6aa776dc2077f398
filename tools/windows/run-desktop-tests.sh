#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs the desktop scenarios on the Windows program of a 64-bit Windows build folder, under Wine,
# with the desktop tests of a Linux build folder (the CTest label desktop_windows_tests):
#   run-desktop-tests.sh <Windows build folder> <Linux build folder> [ctest arguments...]
# Each scenario starts its own display and Wine server; the Wine prefix is the Windows build
# folder's wine-desktop/, made or updated here first.
set -eu
windows=$(cd "$1" && pwd)
linux=$(cd "$2" && pwd)
shift 2
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || {
    echo "run-desktop-tests.sh: $wine is missing (Debian package wine64)" >&2
    exit 1
}
[ -f "$windows/vorla.exe" ] || {
    echo "run-desktop-tests.sh: no $windows/vorla.exe (make windows builds it)" >&2
    exit 1
}

unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX="$windows/wine-desktop" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
"$wine" wineboot --init </dev/null >/dev/null 2>&1
"$(dirname "$wine")/wineserver" -w

cd "$linux"
VORLA_WINDOWS_PROGRAM="$windows/vorla.exe" ctest --no-tests=error --output-on-failure \
    -L '^desktop_windows_tests$' "$@"
