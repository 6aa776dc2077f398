#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs libFuzzer targets built in a fuzz build folder (`make fuzz` builds them first):
#
#   tools/fuzz.sh FUZZ_DIR SECONDS TARGET...
#
# Each target fuzz_<TARGET> runs SECONDS, starting from the committed seeds in
# fuzz/corpus/<TARGET>/ and the inputs that once found a fault, tests/fuzz/cases/<TARGET>/ (both
# only read); what the run finds goes to FUZZ_DIR/corpus/<TARGET>/ and a failing input to
# FUZZ_DIR/artifacts/. Stops at the first target that fails, with the end of its log.
set -eu
dir=$1
seconds=$2
shift 2

for t in "$@"; do
    mkdir -p "$dir/corpus/$t" "$dir/artifacts"
    log=$dir/fuzz_$t.log
    cases=tests/fuzz/cases/$t
    [ -d "$cases" ] || cases=
    echo "== fuzz_$t, $seconds s (log: $log)"
    # shellcheck disable=SC2086
    if ! "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$dir/artifacts/$t-" "$dir/corpus/$t" "fuzz/corpus/$t" $cases \
        >"$log" 2>&1; then
        tail -n 60 "$log"
        exit 1
    fi
    grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::|Done )' "$log"
done
