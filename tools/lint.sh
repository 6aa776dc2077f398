#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The lint checks, on the whole tree; any finding fails:
#  - the format check: every C++ file git tracks is as clang-format writes it (.clang-format);
#  - clang-tidy (.clang-tidy) on every C++ source of src, tests, fuzz and bench in the build
#    folder's compile database, its warnings taken as errors.
#
#   tools/lint.sh BUILD_DIR [JOBS]
set -eu
dir=$1
jobs=${2:-2}

echo "== format check (clang-format)"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== clang-tidy"
run-clang-tidy -p "$dir" -j "$jobs" -quiet -warnings-as-errors='*' \
    "$(pwd)/(src|tests|fuzz|bench)/.*\\.cpp\$"
