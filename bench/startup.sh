#!/bin/sh
# Start-up time and memory: from the program's start to its title window painted, against the
# least Qt Widgets program that shows a window of the same size with a label and a button, both
# on Qt's offscreen platform, measured side by side in one run.
#
#   bench/startup.sh [build-dir] [runs]        (defaults: build, 30)
#
# Reports the median wall time (hyperfine when installed, else GNU time) and the median peak
# resident memory (GNU time) of each, and their ratios. The goal is at most 1.25 times the
# minimal program's figures.
set -eu
build_dir=${1:-build}
runs=${2:-30}
program="$build_dir/src/app/vorla"
minimal="$build_dir/bench/bench_minimal_window"
for binary in "$program" "$minimal"; do
    if [ ! -x "$binary" ]; then
        echo "No $binary: build the targets vorla and bench_minimal_window first." >&2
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

# Wall time and peak memory of every run, one "seconds kilobytes" line each, the two programs
# taking turns so that both see the same machine load.
i=0
while [ "$i" -lt "$runs" ]; do
    for name in program minimal; do
        eval binary=\$$name
        /usr/bin/time -f '%e %M' -o "$work/one" "$binary" >/dev/null 2>&1
        cat "$work/one" >>"$work/$name.time"
    done
    i=$((i + 1))
done

if command -v hyperfine >/dev/null 2>&1; then
    hyperfine --warmup 3 --runs "$runs" --style none --export-json "$work/hyperfine.json" \
        -n vorla "$program" -n minimal "$minimal" >/dev/null 2>&1
    python3 - "$work/hyperfine.json" >"$work/walls" <<'PY'
import json, sys
for result in json.load(open(sys.argv[1]))["results"]:
    print(result["command"], result["median"])
PY
    program_wall=$(awk '$1 == "vorla" { print $2 }' "$work/walls")
    minimal_wall=$(awk '$1 == "minimal" { print $2 }' "$work/walls")
    wall_tool="hyperfine"
else
    program_wall=$(cut -d' ' -f1 "$work/program.time" | median)
    minimal_wall=$(cut -d' ' -f1 "$work/minimal.time" | median)
    wall_tool="GNU time"
fi
program_rss=$(cut -d' ' -f2 "$work/program.time" | median)
minimal_rss=$(cut -d' ' -f2 "$work/minimal.time" | median)

awk -v runs="$runs" -v tool="$wall_tool" -v pw="$program_wall" -v mw="$minimal_wall" \
    -v pr="$program_rss" -v mr="$minimal_rss" 'BEGIN {
    printf "Start-up to the title window painted, %d runs each (offscreen platform)\n", runs
    printf "%-10s %16s %16s\n", "", "median wall", "median peak RSS"
    printf "%-10s %13.1f ms %13.1f MB\n", "vorla", pw * 1000, pr / 1024
    printf "%-10s %13.1f ms %13.1f MB\n", "minimal", mw * 1000, mr / 1024
    printf "%-10s %15.2fx %15.2fx   (goal: at most 1.25x)\n", "ratio", pw / mw, pr / mr
    printf "wall time by %s, peak RSS by GNU time\n", tool
}'
