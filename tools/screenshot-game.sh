# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the screenshot scripts (tools/screenshots.sh, tools/win32-screenshots.sh): what a
# player does between the two pictures, the same on both programs.
#
# play_a_few_letters CAPTION TITLE: presses Enter on the title window (the X window TITLE), waits
# for the game window (the other visible window named CAPTION), then types a few letters there as
# a player would. Sets `game` to the game window; ends the script when no game window opens.
play_a_few_letters() {
    xdotool windowfocus --sync "$2"
    xdotool key Return
    game=""
    tries=0
    while [ -z "$game" ] && [ "$tries" -lt 100 ]; do
        game=$(xdotool search --onlyvisible --name "$1" | grep -vx "$2" | head -n 1 || true)
        tries=$((tries + 1))
        sleep 0.1
    done
    if [ -z "$game" ]; then
        echo "The game window did not open." >&2
        exit 1
    fi
    xdotool windowfocus --sync "$game"
    sleep 0.5
    for letter in e a s w k; do
        xdotool key "$letter"
        sleep 0.3
    done
    sleep 0.5
}
