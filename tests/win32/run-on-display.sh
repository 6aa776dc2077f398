#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# run-on-display.sh <command> [arguments...]
#
# Runs a command (a Windows program under Wine, a timing script, a test run) on a virtual display
# of its own: Xvfb with openbox as the window manager, both started here and stopped once the
# command and the Wine server of $WINEPREFIX have ended. Inside such a run, VORLA_TEST_DISPLAY
# names the display, and this script, called again, runs its command on that display at once
# (the Windows test run starts one display for all its window tests). Wine runs without debug
# output and without offering to install Mono or Gecko. The command's exit status is the script's.
# VORLA_DISPLAY_SIZE sets the screen's size (1280x800 unless set).
set -u

WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG WINEDLLOVERRIDES

if [ -n "${VORLA_TEST_DISPLAY:-}" ]; then
    DISPLAY=$VORLA_TEST_DISPLAY
    export DISPLAY
    exec "$@"
fi

for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null 2>&1 || { echo "run-on-display.sh: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Xvfb picks a free display and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 "${VORLA_DISPLAY_SIZE:-1280x800}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "run-on-display.sh: Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=":$(cat "$work/display")"
VORLA_TEST_DISPLAY=$DISPLAY
export DISPLAY VORLA_TEST_DISPLAY

openbox >"$work/openbox.log" 2>&1 &
wm=$!
# The window manager is up once it has announced itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    [ "$tries" -gt 100 ] && break
    sleep 0.05
done

"$@"
status=$?
# The Wine server and its helpers use the display until they end.
if command -v wineserver >/dev/null 2>&1; then
    wineserver -w 2>/dev/null
fi
exit "$status"
