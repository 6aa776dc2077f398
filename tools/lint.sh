#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The lint checks; any finding fails:
#  - format: every C++ file git tracks is as clang-format writes it (.clang-format);
#  - tidy: clang-tidy (.clang-tidy) on every C++ source of src, tests, fuzz and bench in the
#    build folder's compile database, its warnings taken as errors. The program's sources (src)
#    and the fuzz checks get every check of .clang-tidy; the tests and the benchmarks every check
#    but the path-sensitive analyzer, which takes three quarters of the time on a test file (the
#    test framework's macros unfold into long functions), and whose faults (null and dangling
#    pointers, leaks) the sanitizers look for in the tests as they run. The tests are read as the unity sources they are built from (one
#    for several test files, tests/CMakeLists.txt), so the framework's headers are read once for
#    several files; each finding names the test file.
#    With WINDOWS_DIR, a folder configured for the MinGW-w64 cross-build, also the sources only
#    that build compiles (the Win32 front end and its tests, the Windows halves of the rest),
#    checked as for Windows.
#
#   tools/lint.sh format
#   tools/lint.sh tidy BUILD_DIR [JOBS [WINDOWS_DIR]]
set -eu

# The compiled sources of the compile database of $2 that are of kind $1 ("program": src and fuzz;
# "tests": tests and bench), less those the database of $3 (if given) compiles too,
# NUL-separated. A unity source stands for the files it includes.
sources() {
    python3 - "$(pwd)" "$@" <<'PY'
import json, re, sys
root, kind, build = sys.argv[1:4]
others = [folder for folder in sys.argv[4:] if folder]
folders = {"program": "src|fuzz", "tests": "tests|bench"}[kind]
ours = re.compile(re.escape(root) + r"/(src|tests|fuzz|bench)/.*\.cpp$")
wanted = re.compile(re.escape(root) + r"/(" + folders + r")/")
included = re.compile(r'^#include "(.*)"$', re.M)
def units(folder):
    """Each compiled file of the folder, with the sources of ours it stands for."""
    result = {}
    for entry in json.load(open(folder + "/compile_commands.json")):
        name = entry["file"]
        if "/Unity/unity_" in name:
            parts = included.findall(open(name).read())
        else:
            parts = [name]
        parts = [part for part in parts if ours.match(part)]
        if parts:
            result[name] = parts
    return result
elsewhere = set()
for other in others:
    for parts in units(other).values():
        elsewhere.update(parts)
chosen = sorted(name for name, parts in units(build).items()
                if wanted.match(parts[0]) and not set(parts) <= elsewhere)
sys.stdout.write("".join(name + "\0" for name in chosen))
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
    # GCC's own warning options (-Wno-restrict) are unknown to clang.
    echo "--extra-arg=-Wno-unknown-warning-option"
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
    # as errors, and xargs fails (123) when any file has a finding. Every part runs, then fail.
    status=0
    # check KIND DATABASE OTHER_DATABASE_OR_NOTHING [clang-tidy arguments...]
    check() {
        kind=$1
        database=$2
        other=$3
        shift 3
        # Findings in our own files only: .clang-tidy's filter also takes the files generated
        # in the build folders (moc's), which a unity source may include.
        set -- -p "$database" --quiet --warnings-as-errors='*' \
            --header-filter="^$(pwd)/(src|tests|fuzz|bench)/" "$@"
        # A unity source includes the test files: that is what it is for.
        if [ "$kind" = tests ]; then
            set -- "$@" --checks='-clang-analyzer-*,-bugprone-suspicious-include'
        fi
        echo "== clang-tidy, $kind ($database${other:+, less what $other compiles})"
        # shellcheck disable=SC2086 # $other: one folder or none
        sources "$kind" "$database" $other | xargs -0 -P "$jobs" -n 1 clang-tidy "$@" || status=1
    }
    check program "$build" ""
    check tests "$build" ""
    if [ -n "$windows" ]; then
        # shellcheck disable=SC2046 # one argument a line, without blanks
        check program "$windows" "$build" $(mingw_arguments "$windows")
        # shellcheck disable=SC2046
        check tests "$windows" "$build" $(mingw_arguments "$windows")
    fi
    exit $status
    ;;
*)
    echo "usage: tools/lint.sh format | tidy BUILD_DIR [JOBS [WINDOWS_DIR]]" >&2
    exit 2
    ;;
esac
