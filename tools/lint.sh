#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The lint checks; any finding fails:
#  - format: every C++ file git tracks is as clang-format writes it (.clang-format);
#  - tidy: clang-tidy (.clang-tidy) on every C++ source of src, tests, fuzz and bench in the
#    build folder's compile database, its warnings taken as errors. With WINDOWS_DIR, a folder
#    configured for the MinGW-w64 cross-build, also the sources only that build compiles (the
#    Win32 front end and its tests, the Windows halves of the rest), checked as for Windows.
#
#   tools/lint.sh format
#   tools/lint.sh tidy BUILD_DIR [JOBS [WINDOWS_DIR]]
set -eu

# The sources of src, tests, fuzz and bench in the compile database of $1, less those in the
# database of $2 (if given), NUL-separated.
sources() {
    python3 - "$(pwd)" "$@" <<'PY'
import json, re, sys
root, build, others = sys.argv[1], sys.argv[2], sys.argv[3:]
pattern = re.compile(re.escape(root) + r"/(src|tests|fuzz|bench)/.*\.cpp$")
def files(folder):
    return {entry["file"] for entry in json.load(open(folder + "/compile_commands.json"))
            if pattern.match(entry["file"])}
chosen = files(build).difference(*(files(other) for other in others))
sys.stdout.write("".join(f + "\0" for f in sorted(chosen)))
PY
}

# clang-tidy's arguments for the MinGW-w64 compiler of the compile database of $1. Clang finds the
# target in the compiler's name, but not GCC's headers: Debian keeps them under a version folder
# it cannot parse (12-posix), and without them clang falls back on the host's /usr/include. So
# the target, the MinGW-w64 headers as sysroot and the C++ library's folders, as GCC lists them.
mingw_arguments() {
    compiler=$(python3 - "$1" <<'PY'
import json, shlex, sys
entry = next(entry for entry in json.load(open(sys.argv[1] + "/compile_commands.json"))
             if entry["file"].endswith(".cpp"))
print(entry["arguments"][0] if "arguments" in entry else shlex.split(entry["command"])[0])
PY
    )
    echo "--extra-arg=--target=$("$compiler" -dumpmachine)"
    "$compiler" -x c++ -E -v /dev/null 2>&1 |
        sed -n '/^#include <\.\.\.> search starts here:$/,/^End of search list\.$/s/^ //p' |
        while read -r dir; do
            dir=$(realpath "$dir")
            case $dir in
            */include/c++*) echo "--extra-arg=-stdlib++-isystem$dir" ;;
            */lib/gcc/*) ;; # GCC's own headers: clang brings its own
            */include) echo "--extra-arg=--sysroot=${dir%/include}" ;;
            esac
        done
}

case ${1:-} in
format)
    echo "== format check (clang-format)"
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
    ;;
tidy)
    build=$2
    jobs=${3:-2}
    windows=${4:-}
    # clang-tidy itself, one file per process: run-clang-tidy of Debian 12 cannot take warnings
    # as errors, and xargs fails (123) when any file has a finding. Both parts run, then fail.
    status=0
    echo "== clang-tidy ($build)"
    sources "$build" | xargs -0 -P "$jobs" -n 1 clang-tidy -p "$build" --quiet \
        --warnings-as-errors='*' || status=1
    if [ -n "$windows" ]; then
        echo "== clang-tidy, Windows-only sources ($windows)"
        # shellcheck disable=SC2046 # one argument a line, without blanks
        sources "$windows" "$build" | xargs -0 -P "$jobs" -n 1 clang-tidy -p "$windows" --quiet \
            --warnings-as-errors='*' $(mingw_arguments "$windows") || status=1
    fi
    exit $status
    ;;
*)
    echo "usage: tools/lint.sh format | tidy BUILD_DIR [JOBS [WINDOWS_DIR]]" >&2
    exit 2
    ;;
esac
