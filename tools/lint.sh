#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The lint checks; any finding fails:
#  - format: every C++ file git tracks is as clang-format writes it (.clang-format);
#  - tidy: clang-tidy (.clang-tidy) on every C++ source of src, tests, fuzz and bench in the
#    build folder's compile database, its warnings taken as errors.
#
#   tools/lint.sh format
#   tools/lint.sh tidy BUILD_DIR [JOBS]
set -eu

case ${1:-} in
format)
    echo "== format check (clang-format)"
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
    ;;
tidy)
    echo "== clang-tidy"
    # clang-tidy itself, one file per process: run-clang-tidy of Debian 12 cannot take warnings
    # as errors, and xargs fails (123) when any file has a finding.
    python3 - "$2" "$(pwd)" <<'PY' | xargs -0 -P "${3:-2}" -n 1 clang-tidy -p "$2" --quiet \
        --warnings-as-errors='*'
import json, re, sys
build, root = sys.argv[1], sys.argv[2]
sources = re.compile(re.escape(root) + r"/(src|tests|fuzz|bench)/.*\.cpp$")
files = sorted({entry["file"] for entry in json.load(open(build + "/compile_commands.json"))
                if sources.match(entry["file"])})
sys.stdout.write("".join(f + "\0" for f in files))
PY
    ;;
*)
    echo "usage: tools/lint.sh format | tidy BUILD_DIR [JOBS]" >&2
    exit 2
    ;;
esac
