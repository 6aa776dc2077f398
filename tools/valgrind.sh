#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs test programs of a build folder under valgrind's memcheck (`make test-valgrind` builds
# them first):
#
#   tools/valgrind.sh BUILD_DIR TEST...      e.g. TEST = dialog/dialog_tests, under BUILD_DIR/tests
#
# An invalid read or write, a use of uninitialised memory or a definite leak fails the run. The
# suppressions (tools/valgrind/*.supp) cover system libraries only. VALGRIND_PLATFORM is Qt's
# platform: offscreen (the default), or xcb on a virtual display (tools/run-on-display.sh). The
# monkey test sends VALGRIND_MONKEY_EVENTS events (500) per word list. Logs: BUILD_DIR/valgrind/.
set -eu
build=$1
shift
platform=${VALGRIND_PLATFORM:-offscreen}
events=${VALGRIND_MONKEY_EVENTS:-500}

if ! command -v valgrind >/dev/null; then
    echo "valgrind.sh needs valgrind (tools/install-deps.sh valgrind)" >&2
    exit 1
fi
suppressions=
for s in tools/valgrind/*.supp; do
    [ -f "$s" ] && suppressions="$suppressions --suppressions=$PWD/$s"
done
run=
[ "$platform" = xcb ] && run="sh tools/run-on-display.sh --new"

logs=$build/valgrind
mkdir -p "$logs"
rm -f "$logs"/*.log
failed=
for t in "$@"; do
    name=$(basename "$t")
    out=$logs/$name.out
    echo "== $name under memcheck"
    # shellcheck disable=SC2086
    if QT_QPA_PLATFORM=$platform VORLA_MONKEY_EVENTS=$events \
        $run valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
        --errors-for-leak-kinds=definite --num-callers=40 $suppressions \
        --log-file="$logs/$name.%p.log" "$build/tests/$t" >"$out" 2>&1; then
        grep -h 'PASSED\|events over\|ERROR SUMMARY' "$out" "$logs/$name".*.log
    else
        tail -n 40 "$out"
        cat "$logs/$name".*.log
        failed="$failed $name"
    fi
done
if [ -n "$failed" ]; then
    echo "memcheck failed:$failed" >&2
    exit 1
fi
