#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Takes the README's screenshots from a built program: the title window, then a game in progress
# after a few letters, saved as docs/screenshots/title.png and docs/screenshots/game.png.
# Runs the game on a virtual display of its own (tools/run-on-display.sh: Xvfb with openbox), so
# it works without a desktop.
#
#   tools/screenshots.sh [build-dir] [output-dir]   (defaults: build, docs/screenshots)
#
# Needs Xvfb (xvfb), openbox, xdotool and import (imagemagick).
set -eu
build_dir=${1:-build}
out_dir=${2:-docs/screenshots}
program="$build_dir/vorla"

for tool in Xvfb openbox xdotool import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "tools/screenshots.sh needs $tool (Debian packages xvfb, openbox, xdotool, imagemagick)." >&2
        exit 1
    fi
done
if [ ! -x "$program" ]; then
    echo "No $program: build the program first (cmake --build $build_dir --target vorla)." >&2
    exit 1
fi

if [ -z "${VORLA_SCREENSHOTS_DISPLAY:-}" ]; then
    # Again, on a virtual display of its own.
    VORLA_SCREENSHOTS_DISPLAY=1 exec sh "$(dirname "$0")/run-on-display.sh" --new \
        --screen 1024x768x24 sh "$0" "$@"
fi

mkdir -p "$out_dir"
caption="Vorla Version 3.0"
. "$(dirname "$0")/screenshot-game.sh"
unset QT_QPA_PLATFORM VORLA_QUIT_AFTER_FIRST_PAINT
"$program" >/dev/null 2>&1 &
game_pid=$!
trap 'kill "$game_pid" 2>/dev/null || true' EXIT

# The title window: the only window with the caption while no game is open.
title=$(timeout 30 xdotool search --sync --onlyvisible --name "$caption" | head -n 1)
sleep 1
import -window "$title" "$out_dir/title.png"

# A game: Enter on the title window, then a few letters.
play_a_few_letters "$caption" "$title"
import -window "$game" "$out_dir/game.png"
echo "Saved $out_dir/title.png and $out_dir/game.png"
