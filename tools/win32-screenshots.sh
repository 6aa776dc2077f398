#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Takes the README's screenshots of the Windows program under Wine: the title window, then a game
# in progress after a few letters, saved as docs/screenshots/windows-title.png and
# docs/screenshots/windows-game.png; then the same game on a screen at 144 dots per inch
# (Windows' 150 % setting), saved as docs/screenshots/windows-game-150.png. Runs on a virtual
# display of its own (Xvfb with openbox), in a Wine prefix of its own in the build folder.
#
#   tools/win32-screenshots.sh [build-dir] [output-dir]
#       (defaults: build-windows-x86_64, docs/screenshots)
#
# Needs wine64, xvfb, openbox, xdotool and import (imagemagick).
set -eu
build_dir=$(cd "${1:-build-windows-x86_64}" && pwd)
out_dir=${2:-docs/screenshots}
program="$build_dir/vorla.exe"

for tool in xdotool import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "tools/win32-screenshots.sh needs $tool (Debian packages xdotool, imagemagick)." >&2
        exit 1
    fi
done
if [ ! -f "$program" ]; then
    echo "No $program: build the program first (make windows)." >&2
    exit 1
fi

if [ -z "${VORLA_SCREENSHOTS_DISPLAY:-}" ]; then
    export VORLA_SCREENSHOTS_DISPLAY=1 WINEPREFIX="$build_dir/wine-screenshots"
    exec sh "$(dirname "$0")/run-on-display.sh" sh "$0" "$build_dir" "$out_dir"
fi

mkdir -p "$out_dir"
caption="Vorla Version 3.0"
. "$(dirname "$0")/screenshot-game.sh"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver="$(dirname "$(readlink -f "$wine")")/wineserver"
unset VORLA_QUIT_AFTER_FIRST_PAINT
game_pid=""
trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; "$wineserver" -k 2>/dev/null || true' EXIT
frame() { xwininfo -children -id "$1" | awk '/Parent window id/ { print $4 }'; }

# take DPI TITLE-FILE GAME-FILE: the program started on a screen of DPI dots per inch (Wine reads
# LogPixels when its server starts), its title window saved as TITLE-FILE (none when empty), then
# a game after a few letters as GAME-FILE. The frame that the window manager puts around a window
# is part of the picture, as a player sees it.
take() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    "$wine" "$program" >/dev/null 2>&1 &
    game_pid=$!

    # The title window: the only window with the caption while no game is open.
    title=$(timeout 60 xdotool search --sync --onlyvisible --name "$caption" | head -n 1)
    sleep 1
    [ -n "$2" ] && import -window "$(frame "$title")" "$out_dir/$2"

    # A game: Enter on the title window, then a few letters.
    play_a_few_letters "$caption" "$title"
    import -window "$(frame "$game")" "$out_dir/$3"
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

"$wine" wineboot --init >/dev/null 2>&1
take 96 windows-title.png windows-game.png
take 144 "" windows-game-150.png
echo "Saved $out_dir/windows-title.png, $out_dir/windows-game.png and $out_dir/windows-game-150.png"
