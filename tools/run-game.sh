#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Starts the game from a build folder, or says plainly why it cannot be shown:
#
#   tools/run-game.sh --check     only checks that there is a display (`make run` does, first)
#   tools/run-game.sh BUILD_DIR   checks, then starts BUILD_DIR/vorla
set -eu
build_dir=${1:-build-run}
[ "$build_dir" = --check ] && build_dir=build-run

no_display() {
    echo "Vorla needs a graphical display, and $1; start it under a virtual one with:" \
        "xvfb-run -a $build_dir/vorla" >&2
    exit 1
}

# An X display named :N (or unix:N) of this machine has a socket, in /tmp/.X11-unix or in the
# abstract namespace; a display on another host is taken on trust, and so is Wayland or a
# platform that Qt is told to use.
check_display() {
    [ -n "${QT_QPA_PLATFORM:-}" ] && return 0
    [ -n "${WAYLAND_DISPLAY:-}" ] && return 0
    [ -n "${DISPLAY:-}" ] || no_display "none is available here (DISPLAY is not set)"
    case $DISPLAY in
    :* | unix:*) ;;
    *) return 0 ;;
    esac
    number=${DISPLAY#*:}
    number=${number%%.*}
    socket=/tmp/.X11-unix/X$number
    [ -S "$socket" ] && return 0
    grep -q "@$socket\$" /proc/net/unix 2>/dev/null && return 0
    no_display "DISPLAY=$DISPLAY cannot be reached"
}

check_display
[ "${1:-}" = --check ] && exit 0
exec "$build_dir/vorla"
