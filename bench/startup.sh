#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Start-up time and memory: from the program's start to its title window painted, against the
# least Qt Widgets program that shows a window of the same size with a label and a button, both
# on Qt's offscreen platform, measured side by side in one run.
#
#   bench/startup.sh [build-dir] [runs]        (defaults: build, 40)
#   bench/startup.sh --steps [build-dir]       what each step of the start-up costs
#
# --steps runs each program once under valgrind's callgrind and prints the instructions of each
# step of its start-up (the dynamic loader before main, the QApplication, each window, the
# event loop up to the first paint) beside the minimal program's. Instruction counts do not
# depend on the machine's load, so they compare two builds fairly on a busy machine.
#
# The two programs take turns, so that both see the same machine load. Reports for each the
# median wall time, the median peak resident memory and minor page faults (GNU time), and the
# ratios; the goal is at most 1.15 times the minimal program's figures. Wall times come from
# hyperfine when it is installed (no wrapper process), else from the clock around each run.
set -eu
if [ "${1:-}" = --steps ]; then
    exec python3 "$(dirname "$0")/startup_steps.py" "${2:-build}"
fi
build_dir=${1:-build}
runs=${2:-40}
runs=$(((runs + 4) / 5 * 5)) # whole blocks of five
program="$build_dir/vorla"
minimal="$build_dir/bench/minimal_window"
for binary in "$program" "$minimal"; do
    if [ ! -x "$binary" ]; then
        echo "No $binary: build the targets vorla and minimal_window first." >&2
        exit 1
    fi
done
if [ ! -x /usr/bin/time ]; then
    echo "GNU time (/usr/bin/time, Debian package time) is needed for the memory figures." >&2
    exit 1
fi

export QT_QPA_PLATFORM=offscreen VORLA_QUIT_AFTER_FIRST_PAINT=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak memory of one run, in kB, and its minor page faults: each first touch of a page of memory
# is a trip into the kernel, dear on a virtual machine (over 10 us each on some).
peak_rss() {
    /usr/bin/time -f '%M %R' -o "$work/rss" "$1" >/dev/null 2>&1
    cat "$work/rss"
}

# Wall time of one run, in seconds, without any wrapper process.
wall() {
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000))" | awk '{ print $1 / 1e6 }'
}

i=0
while [ "$i" -lt "$runs" ]; do
    peak_rss "$program" >>"$work/program.rss"
    peak_rss "$minimal" >>"$work/minimal.rss"
    i=$((i + 1))
done

if command -v hyperfine >/dev/null 2>&1; then
    # Blocks of five runs, the programs taking turns block after block.
    wall_tool="hyperfine, blocks of 5 runs taking turns"
    rounds=$((runs / 5))
    i=0
    while [ "$i" -lt "$rounds" ]; do
        hyperfine -N --warmup 1 --runs 5 --style none --export-json "$work/round.json" \
            -n vorla "$program" -n minimal "$minimal" >/dev/null 2>&1
        python3 - "$work/round.json" "$work" <<'PY'
import json, sys
for result in json.load(open(sys.argv[1]))["results"]:
    name = "program" if result["command"] == "vorla" else "minimal"
    with open(sys.argv[2] + "/" + name + ".wall", "a") as out:
        out.writelines("%f\n" % t for t in result["times"])
PY
        i=$((i + 1))
    done
else
    wall_tool="date, runs taking turns"
    wall "$program" >/dev/null
    wall "$minimal" >/dev/null
    i=0
    while [ "$i" -lt "$runs" ]; do
        wall "$program" >>"$work/program.wall"
        wall "$minimal" >>"$work/minimal.wall"
        i=$((i + 1))
    done
fi

program_wall=$(median <"$work/program.wall")
minimal_wall=$(median <"$work/minimal.wall")
program_rss=$(cut -d' ' -f1 "$work/program.rss" | median)
minimal_rss=$(cut -d' ' -f1 "$work/minimal.rss" | median)
program_faults=$(cut -d' ' -f2 "$work/program.rss" | median)
minimal_faults=$(cut -d' ' -f2 "$work/minimal.rss" | median)

awk -v runs="$runs" -v tool="$wall_tool" -v pw="$program_wall" -v mw="$minimal_wall" \
    -v pr="$program_rss" -v mr="$minimal_rss" -v pf="$program_faults" -v mf="$minimal_faults" 'BEGIN {
    printf "Start-up to the title window painted, %d runs each (offscreen platform)\n", runs
    printf "%-10s %16s %16s %13s\n", "", "median wall", "median peak RSS", "page faults"
    printf "%-10s %13.1f ms %13.1f MB %13d\n", "vorla", pw * 1000, pr / 1024, pf
    printf "%-10s %13.1f ms %13.1f MB %13d\n", "minimal", mw * 1000, mr / 1024, mf
    printf "%-10s %15.2fx %15.2fx %12.2fx   (goal: at most 1.15x)\n", "ratio", pw / mw, pr / mr, pf / mf
    printf "wall time by %s; peak RSS and minor page faults by GNU time\n", tool
}'

