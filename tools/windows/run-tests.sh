#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs the tests of a 64-bit Windows build folder under Wine:
#   run-tests.sh <build folder> [ctest arguments...]
# The windowless tests run without a display, in the build folder's Wine prefix wine/; the window
# tests in wine-display/, on one virtual display for the whole run (Xvfb with openbox, started by
# tools/run-on-display.sh and stopped once the tests end). Both prefixes are created on the
# first run. Each prefix's Wine server and background services are started first, with their
# output going nowhere, and kept until the tests end: a test program then starts in a fraction
# of a second, and CTest never waits on a pipe that a service inherited. The servers are stopped
# at the end, whatever the outcome.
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

unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -z "${VORLA_TEST_DISPLAY:-}" ]; then
    exec sh "$(dirname "$0")/../run-on-display.sh" sh "$0" "$build" "$@"
fi

stop() {
    for prefix in "$build/wine" "$build/wine-display"; do
        WINEPREFIX=$prefix "$server" -k 2>/dev/null || true
    done
}
trap stop EXIT INT TERM
for prefix in "$build/wine" "$build/wine-display"; do
    mkdir -p "$prefix" # the server needs the folder, which a first run fills
    WINEPREFIX=$prefix "$server" -p </dev/null >/dev/null 2>&1
done
# Creates or updates the prefixes, and starts the services.
"$wine" wineboot --init </dev/null >/dev/null 2>&1
DISPLAY=$VORLA_TEST_DISPLAY WINEPREFIX="$build/wine-display" "$wine" wineboot --init \
    </dev/null >/dev/null 2>&1
# A command prompt reading from a pipe that stays open until this script ends keeps the display's
# desktop process up: each window test would otherwise start it anew, and CTest wait a second for
# it to end, as it holds the test's output.
keeper=$build/wine-display/keeper
rm -f "$keeper"
mkfifo "$keeper"
DISPLAY=$VORLA_TEST_DISPLAY WINEPREFIX="$build/wine-display" "$wine" cmd.exe <"$keeper" \
    >/dev/null 2>&1 &
exec 9>"$keeper"
cd "$build"
ctest --no-tests=error --output-on-failure "$@"
