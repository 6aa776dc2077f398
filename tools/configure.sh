#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Configures a build folder with the given CMake arguments, unless it was last configured with
# exactly these (a no-op then, so `make run` stays quick):
#
#   tools/configure.sh DIR [cmake arguments...]
#
# New arguments configure the folder afresh (`cmake --fresh`), so that a flag given before and
# left out now goes back to its default too. A new folder gets the Ninja generator when ninja is
# installed; an existing folder keeps the generator it has.
set -eu
dir=$1
shift
stamp=$dir/vorla-configure-arguments
arguments="$*"

if [ -f "$dir/CMakeCache.txt" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$arguments" ]; then
    exit 0
fi

generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)
if [ -z "$generator" ] && command -v ninja >/dev/null 2>&1; then
    generator=Ninja
fi
fresh=
# A folder configured by hand (no stamp) keeps its own settings; the arguments come on top.
[ -f "$stamp" ] && fresh=--fresh
rm -f "$stamp"
cmake $fresh ${generator:+-G "$generator"} -S . -B "$dir" "$@"
printf '%s\n' "$arguments" >"$stamp"
