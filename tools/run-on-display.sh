#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# run-on-display.sh [--new] [--screen WxHxD] [--monitors 2] <command> [arguments...]
#
# Runs a command (a program, a Windows program under Wine, a timing script, a test run) on a
# virtual display of its own: Xvfb with openbox as the window manager, both started here and
# stopped once the command (and the Wine server of $WINEPREFIX, when set) has ended. Inside such a
# run, VORLA_TEST_DISPLAY names the display, and this script, called again, runs its command on
# that display at once (the Windows test run starts one display for all its window tests);
# --new starts a display of its own all the same (a test that needs a desktop to itself). The
# screen is 1280x800 at 24 bits unless --screen says otherwise. A test program asked only for
# the list of its cases (--gtest_list_tests) runs without a display. Wine runs without debug
# output and without offering to install Mono or Gecko. The command's exit status is the script's.
#
# --monitors 2 gives two monitors of that size side by side, as a player's graphics card shows
# them: Xvfb has one RandR output only, so Xorg runs instead, with its dummy video driver, whose
# RandR outputs Qt and Wine both read as monitors.
set -u

WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG WINEDLLOVERRIDES

new=""
screen=1280x800x24
monitors=1
while [ $# -gt 0 ]; do
    case $1 in
    --new) new=1 ;;
    --monitors)
        case ${2:-} in
        1 | 2) monitors=$2 ;;
        *) echo "run-on-display.sh: --monitors takes 1 or 2" >&2; exit 2 ;;
        esac
        new=1
        shift
        ;;
    --screen)
        [ $# -ge 2 ] || { echo "run-on-display.sh: --screen needs a size, e.g. 1600x1200x24" >&2; exit 2; }
        screen=$2
        shift
        ;;
    *) break ;;
    esac
    shift
done
if [ $# -eq 0 ]; then
    echo "usage: run-on-display.sh [--new] [--screen WxHxD] [--monitors 2] <command> [arguments...]" >&2
    exit 2
fi

for argument in "$@"; do
    case $argument in
    --gtest_list_tests*) exec "$@" ;;
    esac
done

if [ -n "${VORLA_TEST_DISPLAY:-}" ] && [ -z "$new" ]; then
    DISPLAY=$VORLA_TEST_DISPLAY
    export DISPLAY
    exec "$@"
fi

tools="Xvfb openbox xprop"
[ "$monitors" = 2 ] && tools="$tools xrandr"
for tool in $tools; do
    command -v "$tool" >/dev/null 2>&1 || { echo "run-on-display.sh: $tool is missing" >&2; exit 1; }
done
xorg=/usr/lib/xorg/Xorg
if [ "$monitors" = 2 ] && { [ ! -x "$xorg" ] || [ ! -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]; }; then
    echo "run-on-display.sh: two monitors need Xorg and its dummy video driver" \
        "(xserver-xorg-core, xserver-xorg-video-dummy)" >&2
    exit 1
fi

work=$(mktemp -d)
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    [ -n "${xorg_pid:-}" ] && kill "$xorg_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# await PID NAME CONDITION...: waits up to ten seconds for the command CONDITION to succeed while
# the process PID, started as NAME with its output in $work/NAME.log, runs; else says why and
# ends the script.
await() {
    pid=$1
    name=$2
    shift 2
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "run-on-display.sh: $name did not start" >&2
            cat "$work/$name.log" >&2
            exit 1
        fi
        sleep 0.05
    done
}

# start_server NAME FILE COMMAND...: starts an X server that picks a free display and writes its
# number to descriptor 3, and waits for that number in FILE.
start_server() {
    server_name=$1
    server_file=$2
    shift 2
    "$@" -displayfd 3 -nolisten tcp 3>"$server_file" >"$work/$server_name.log" 2>&1 &
    server=$!
    await "$server" "$server_name" test -s "$server_file"
}

if [ "$monitors" = 2 ]; then
    width=${screen%%x*}
    rest=${screen#*x}
    height=${rest%%x*}
    # Xorg's dummy video driver, with no device, input or console: its screen holds both monitors
    # and VideoRam (in KiB) their pixels.
    cat >"$work/xorg.conf" <<EOF
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam $((2 * width * height * 4 / 1024 + 4096))
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual $((2 * width)) $height
    EndSubSection
EndSection
EOF
    # The server itself rather than its wrapper, which lets only a console's user start one.
    start_server Xorg "$work/display" "$xorg" -config "$work/xorg.conf" -configdir "$work" \
        -logfile "$work/Xorg.log" -noreset -novtswitch -sharevts
    xorg_pid=$server
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    # Two of the driver's outputs, side by side, each with a mode of the monitor's size (timings
    # any real monitor would take at 60 Hz) and that size in millimetres at 96 dots per inch.
    total_width=$((width + 160))
    total_height=$((height + 30))
    clock=$((total_width * total_height * 60 / 1000))
    mode="${width}x${height}"
    millimetres="--set WIDTH_MM $((width * 254 / 960)) --set HEIGHT_MM $((height * 254 / 960))"
    # shellcheck disable=SC2086
    xrandr --newmode "$mode" "$((clock / 1000)).$(printf %03d $((clock % 1000)))" \
        "$width" "$((width + 48))" "$((width + 80))" "$total_width" \
        "$height" "$((height + 3))" "$((height + 9))" "$total_height" -hsync +vsync &&
        xrandr --addmode DUMMY0 "$mode" && xrandr --addmode DUMMY1 "$mode" &&
        xrandr --output DUMMY0 --mode "$mode" --pos 0x0 --primary $millimetres \
            --output DUMMY1 --mode "$mode" --pos "${width}x0" $millimetres &&
        [ "$(xrandr --listmonitors 2>/dev/null | head -n 1)" = "Monitors: 2" ] || {
        echo "run-on-display.sh: the two monitors could not be set up" >&2
        cat "$work/Xorg.log" >&2
        exit 1
    }
else
    start_server Xvfb "$work/display" Xvfb -screen 0 "$screen"
    xvfb=$server
    DISPLAY=":$(cat "$work/display")"
fi
VORLA_TEST_DISPLAY=$DISPLAY
export DISPLAY VORLA_TEST_DISPLAY

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# The window manager is up once it has announced itself on the root window and published the
# work area, the last step of its start: a panel mapped before that may be left out of it.
wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
        xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='
}
await "$wm" openbox wm_ready

"$@"
status=$?
# The Wine server and its helpers use the display until they end.
if [ -n "${WINEPREFIX:-}" ] && command -v wineserver >/dev/null 2>&1; then
    wineserver -w 2>/dev/null
fi
exit "$status"
