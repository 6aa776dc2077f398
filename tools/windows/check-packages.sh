#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Makes the Windows packages of a Windows build folder with CPack and checks them:
#   check-packages.sh <cpack> <build folder> [wine64]
# The .zip and the installer must hold the program, the licence and the player's README and
# nothing else (listed with 7z); the README is resources/windows/README.txt as Notepad reads it,
# its rules those of README.md. Given wine64 (a 64-bit build), the installer is also run silently
# in a Wine prefix of its own: it must write the program's folder, its uninstaller and one
# Start-menu shortcut and nothing else, and the uninstaller must take them all away again.
set -eu
cpack=$1
build=$(cd "$2" && pwd)
wine=${3:-}
source=$(cd "$(dirname "$0")/../.." && pwd)
out=$build/packages
rm -rf "$out"
mkdir -p "$out"
"$cpack" --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    exit 1
}
status=0
fail() { echo "FAILED: $*" >&2; status=1; }
expected="COPYING.txt
README.txt
vorla.exe"

# The files of an archive as 7z lists them, one path a line (technical listing, -slt).
files() { 7z l -slt "$1" | sed -n 's/^Path = //p' | sed 1d; }

zip=$(ls "$out"/*.zip)
installer=$(ls "$out"/*.exe)
echo "$(basename "$zip"): $(wc -c <"$zip") bytes; $(basename "$installer"): $(wc -c <"$installer") bytes"

# The zip unpacks into one folder named after the package.
top=$(basename "$zip" .zip)
listed=$(files "$zip" | grep -v "^$top\$" | sed "s|^$top/||" | sort)
[ "$listed" = "$expected" ] || fail "the zip holds: $(echo $listed)"

# 7z reads an NSIS installer's files, and the script it runs as [NSIS].nsi.
# It also holds the uninstaller that it writes into the folder.
listed=$(files "$installer" | grep -v '^\[NSIS\]' | grep -v '^\$PLUGINSDIR' | sort)
[ "$listed" = "$(printf '%s\nUninstall.exe\n' "$expected" | sort)" ] ||
    fail "the installer holds: $(echo $listed)"
7z x -so "$installer" '[NSIS].nsi' >"$out/installer.nsi" 2>/dev/null || true
if [ -s "$out/installer.nsi" ] && grep -qiE '^[[:space:]]*(WriteReg|WriteINI|DeleteReg)' "$out/installer.nsi"; then
    fail "the installer writes to the registry or an INI file"
fi

# The zip's program is the build's program, byte for byte.
7z x -y -o"$out/zip" "$zip" >/dev/null
unpacked=$out/zip/$top
cmp -s "$unpacked/vorla.exe" "$build/vorla.exe" || fail "the zip's vorla.exe is not the built one"

# The README: a UTF-8 byte order mark, then the source's lines, each ending in CR LF.
readme=$source/resources/windows/README.txt
{ printf '\357\273\277'; awk '{ printf "%s\r\n", $0 }' "$readme"; } >"$out/README.expected"
cmp -s "$unpacked/README.txt" "$out/README.expected" ||
    fail "the zip's README.txt is not resources/windows/README.txt with a BOM and CR LF"
# Its "How to play" says what README.md's says, word for word.
rules() {
    awk -v start="$2" '$0 == start { on = 1; next } on && /^(## |[A-Z][a-z]*$)/ { exit } on' "$1" |
        grep -v '^-*$' | tr -s ' \n' '  '
}
[ "$(rules "$source/README.md" '## How to play')" = "$(rules "$readme" 'How to play')" ] ||
    fail "the rules of resources/windows/README.txt are not those of README.md's \"How to play\""

[ -n "$wine" ] || exit $status

# Installed and uninstalled under Wine, in a prefix of its own.
# winemenubuilder off: Wine would copy the shortcut into the desktop menus of this machine.
export WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
server="$(dirname "$wine")/wineserver"
[ -x "$server" ] || server=wineserver
run() { "$wine" "$@" </dev/null >/dev/null 2>&1; "$server" -w; }
run wineboot --init
c="$WINEPREFIX/drive_c"
snapshot() { (cd "$c" && find . -path ./windows -prune -o -path ./users -prune -o -print | sort); }
snapshot >"$out/before"
run "$installer" /S
snapshot >"$out/after"
added=$(comm -13 "$out/before" "$out/after")
wanted="./Program Files/Vorla
./Program Files/Vorla/COPYING.txt
./Program Files/Vorla/README.txt
./Program Files/Vorla/Uninstall.exe
./Program Files/Vorla/vorla.exe
./ProgramData/Microsoft/Windows/Start Menu/Programs/Vorla.lnk"
[ "$added" = "$wanted" ] || fail "installing added: $(echo "$added" | tr '\n' ';')"
cmp -s "$c/Program Files/Vorla/vorla.exe" "$build/vorla.exe" || fail "the installed vorla.exe is not the built one"
if grep -qi 'vorla' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg"; then
    fail "installing wrote to the registry: $(grep -il vorla "$WINEPREFIX"/*.reg | tr '\n' ' ')"
fi

run "$c/Program Files/Vorla/Uninstall.exe" /S
snapshot >"$out/uninstalled"
left=$(comm -3 "$out/before" "$out/uninstalled")
[ -z "$left" ] || fail "uninstalling left: $(echo "$left" | tr '\n' ';')"
[ $status -eq 0 ] && echo "installed, then uninstalled without a trace"
exit $status
