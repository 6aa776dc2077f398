#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Start-up of the Windows program under Wine: from its start to its title window and the
# window's button painted (VORLA_QUIT_AFTER_FIRST_PAINT=1), against the least Win32 program that
# shows a window with a label and a button and carries what every window of the program does
# (the manifest with version 6 of the common controls, InitCommonControls:
# bench/minimal_win32_window.cpp), side by side, on a
# virtual display of their own (Xvfb with openbox, through tools/run-on-display.sh).
# Both end the same way: at the window's first WM_PAINT, after EndPaint,
# RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN) paints its child windows at once, then the
# message loop ends; so each has painted its window and the controls on it.
#
#   bench/win32_startup.sh [build-dir] [runs]    (defaults: build-windows-x86_64, 30)
#
# The build folder is a 64-bit Windows build (make windows). Wine runs in a prefix of the bench's
# own with a persistent Wine server, so that each run measures the program's start, not Wine's.
# Reports the median wall time of each, the two taking turns, and the ratio; the goal is at
# most 1.25.
set -eu
build_dir=$(cd "${1:-build-windows-x86_64}" && pwd)
runs=${2:-30}
program="$build_dir/vorla.exe"
minimal="$build_dir/bench/minimal_win32_window.exe"
for binary in "$program" "$minimal"; do
    if [ ! -f "$binary" ]; then
        echo "No $binary: build the targets vorla and minimal_win32_window first." >&2
        exit 1
    fi
done

if [ -z "${VORLA_BENCH_ON_DISPLAY:-}" ]; then
    export VORLA_BENCH_ON_DISPLAY=1 WINEPREFIX="$build_dir/wine-bench"
    exec sh "$(dirname "$0")/../tools/run-on-display.sh" sh "$0" "$build_dir" "$runs"
fi

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
# Debian keeps the server beside wine64, off the PATH.
server="$(dirname "$wine")/wineserver"
[ -x "$server" ] || server=wineserver
export VORLA_QUIT_AFTER_FIRST_PAINT=1
work=$(mktemp -d)
trap '"$server" -k 2>/dev/null; rm -rf "$work"' EXIT

"$wine" "$minimal" # makes the prefix on the first run
"$server" -w
"$server" -p

# Wall time of one run, in milliseconds.
wall() {
    begin=$(date +%s%N)
    "$wine" "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - begin) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Three warm-up runs each, then the two programs take turns, so that both see the same load.
for i in 1 2 3; do
    wall "$program" >/dev/null
    wall "$minimal" >/dev/null
done
i=0
while [ "$i" -lt "$runs" ]; do
    wall "$program" >>"$work/program"
    wall "$minimal" >>"$work/minimal"
    i=$((i + 1))
done
program_ms=$(median <"$work/program")
minimal_ms=$(median <"$work/minimal")
echo "start-up to the title window and its controls painted, under Wine (median of $runs runs, taking turns)"
printf '  vorla.exe             %6s ms  (%s bytes)\n' "$program_ms" "$(wc -c <"$program")"
printf '  minimal_win32_window  %6s ms  (%s bytes)\n' "$minimal_ms" "$(wc -c <"$minimal")"
awk -v p="$program_ms" -v m="$minimal_ms" \
    'BEGIN { printf "  ratio                 %6.2f   (goal: at most 1.25)\n", p / m }'
