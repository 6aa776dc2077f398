#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Starts the game from a build folder, or says plainly why it cannot be shown.
set -eu
build_dir=${1:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Vorla needs a graphical display, and none is available here; start it under a virtual one with: xvfb-run -a $build_dir/vorla" >&2
    exit 1
fi
exec "$build_dir/vorla"
