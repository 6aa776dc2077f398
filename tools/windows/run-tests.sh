#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs the tests of a 64-bit Windows build folder under Wine, without a display:
#   run-tests.sh <build folder> [ctest arguments...]
# The Wine prefix is the build folder's own (wine/, created on the first run). Wine's server and
# its background services are started first, with their output going nowhere, and kept until the
# tests end: a test program then starts in a fraction of a second, and CTest never waits on a
# pipe that a service inherited. The server is stopped at the end, whatever the outcome.
set -eu
build=$(cd "$1" && pwd)
shift
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64) || {
    echo "run-tests.sh: wine64 is missing (Debian package wine64)" >&2
    exit 1
}
server="$(dirname "$wine")/wineserver"
[ -x "$server" ] || server=wineserver

export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

stop() { "$server" -k 2>/dev/null || true; }
trap stop EXIT INT TERM
mkdir -p "$WINEPREFIX" # the server needs the folder, which a first run fills
"$server" -p </dev/null >/dev/null 2>&1
# Creates or updates the prefix, and starts the services.
"$wine" wineboot --init </dev/null >/dev/null 2>&1
cd "$build"
ctest --no-tests=error --output-on-failure "$@"
