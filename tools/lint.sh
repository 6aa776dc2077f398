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
    run-clang-tidy -p "$2" -j "${3:-2}" -quiet -warnings-as-errors='*' \
        "$(pwd)/(src|tests|fuzz|bench)/.*\\.cpp\$"
    ;;
*)
    echo "usage: tools/lint.sh format | tidy BUILD_DIR [JOBS]" >&2
    exit 2
    ;;
esac
