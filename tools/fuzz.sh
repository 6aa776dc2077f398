#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs libFuzzer targets built in a fuzz build folder (`make fuzz` builds them first):
#
#   tools/fuzz.sh FUZZ_DIR SECONDS TARGET...
#
# Each target fuzz_<TARGET> runs SECONDS, starting from the committed seeds in
# fuzz/corpus/<TARGET>/ and the inputs that once found a fault, tests/fuzz/cases/<TARGET>/ (both
# only read); what the run finds goes to FUZZ_DIR/corpus/<TARGET>/ and a failing input to
# FUZZ_DIR/artifacts/. The targets run side by side, each on one core; every target that fails
# shows the end of its log, and the script fails if any did.
set -eu
dir=$1
seconds=$2
shift 2

mkdir -p "$dir/artifacts"
pids=""
for t in "$@"; do
    mkdir -p "$dir/corpus/$t"
    cases=tests/fuzz/cases/$t
    [ -d "$cases" ] || cases=
    echo "== fuzz_$t, $seconds s (log: $dir/fuzz_$t.log)"
    # shellcheck disable=SC2086
    "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$dir/artifacts/$t-" "$dir/corpus/$t" "fuzz/corpus/$t" $cases \
        >"$dir/fuzz_$t.log" 2>&1 &
    pids="$pids $!"
done

status=0
for t in "$@"; do
    pid=${pids# }
    pid=${pid%% *}
    pids=${pids# }
    pids=${pids#"$pid"}
    log=$dir/fuzz_$t.log
    if wait "$pid"; then
        echo "== fuzz_$t"
        grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::|Done )' "$log"
    else
        echo "== fuzz_$t failed"
        tail -n 60 "$log"
        status=1
    fi
done
exit $status
