#!/bin/sh
# Start-up of the Windows program under Wine: from its start to its title window painted
# (VORLA_QUIT_AFTER_FIRST_PAINT=1), against the least Win32 program that shows a window
# with a label and a button (bench/minimal_win32_window.cpp), side by side, on a virtual display of their own (Xvfb with
# openbox, through tests/win32/run-on-display.sh).
#
#   bench/win32_startup.sh [build-dir] [runs]    (defaults: build-windows-x86_64, 30)
#
# The build folder is a 64-bit Windows build (make windows). Wine runs in a prefix of the bench's
# own with a persistent Wine server, so that each run measures the program's start, not Wine's.
# Reports hyperfine's median wall time of each and the ratio; the goal is at most 1.25.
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
command -v hyperfine >/dev/null 2>&1 || { echo "hyperfine is needed" >&2; exit 1; }

if [ -z "${VORLA_BENCH_ON_DISPLAY:-}" ]; then
    export VORLA_BENCH_ON_DISPLAY=1 WINEPREFIX="$build_dir/wine-bench"
    exec sh "$(dirname "$0")/../tests/win32/run-on-display.sh" sh "$0" "$build_dir" "$runs"
fi

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export VORLA_QUIT_AFTER_FIRST_PAINT=1
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null; rm -rf "$work"' EXIT

"$wine" "$minimal" # makes the prefix on the first run
wineserver -w
wineserver -p
hyperfine --style basic --warmup 3 --runs "$runs" --export-csv "$work/times.csv" \
    -n program "$wine $program" -n minimal "$wine $minimal" >"$work/hyperfine.log"

# command,mean,stddev,median,user,system,min,max
awk -F, -v size="$(wc -c <"$program")" '
    $1 == "program" { program = $4 }
    $1 == "minimal" { minimal = $4 }
    END {
        printf "start-up to the title window painted, under Wine (median of hyperfine runs)\n"
        printf "  vorla.exe             %7.1f ms  (%d bytes)\n", program * 1000, size
        printf "  minimal_win32_window  %7.1f ms\n", minimal * 1000
        printf "  ratio                 %7.2f   (goal: at most 1.25)\n", program / minimal
    }' "$work/times.csv"
