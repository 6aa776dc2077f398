#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Makes the Windows packages of a Windows build folder with CPack and checks them:
#   check-packages.sh <cpack> <build folder> [wine64]
# The .zip and the installer must hold the program, the licence and the player's README and
# nothing else (listed with 7z); the README is resources/windows/README.txt as Notepad reads it,
# its rules those of README.md. Given wine64 (a 64-bit build), the installer is also run silently
# in a Wine prefix of its own, once for each scope (/CurrentUser, /AllUsers): each must write the
# program's folder, its uninstaller, one Start-menu shortcut and the entry of the list of
# applications, all where that scope keeps them; then, both installed, each uninstaller must take
# away its own scope's and nothing of the other's. Last, installed into a folder given with /D=,
# then again without it, it must stay in that folder. A command line asking for both scopes must
# fail and write nothing.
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
fail() { printf 'FAILED: %s\n' "$*" >&2; status=1; }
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

# 7z reads an NSIS installer's files, and the script it runs as [NSIS].nsi. p7zip (Debian 12)
# also lists the uninstaller that the installer writes into the folder, 7-Zip (Debian 13) does
# not; that one is looked for once installed, below.
listed=$(files "$installer" | grep -v '^\[NSIS\]' | grep -v '^\$PLUGINSDIR' |
    grep -vx Uninstall.exe | sort)
[ "$listed" = "$expected" ] || fail "the installer holds: $(echo $listed)"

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
# winemenubuilder off: Wine would copy the shortcuts into the desktop menus of this machine.
export WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
server="$(dirname "$wine")/wineserver"
[ -x "$server" ] || server=wineserver
# The exit code of a Windows program, once it and whatever it started have ended.
run() {
    code=0
    "$wine" "$@" </dev/null >/dev/null 2>&1 || code=$?
    "$server" -w
    return $code
}
run wineboot --init
c=$WINEPREFIX/drive_c
# The one user of the prefix: the folder of users/ beside Public.
for d in "$c"/users/*; do
    [ "${d##*/}" = Public ] || user=${d##*/}
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorla'
# The files of drive C but Windows' own and the temporary files, where the uninstaller leaves the
# copy of itself that it runs from (Windows deletes it at the next start). The user's temporary
# folder is Temp in Wine 8's prefixes, AppData/Local/Temp as on Windows in Wine 10's.
snapshot() {
    (cd "$c" && find . -path ./windows -prune -o -path "./users/$user/Temp" -prune \
        -o -path "./users/$user/AppData/Local/Temp" -prune -o -print | sort)
}

# What a scope installs: the folder (its default, or the one given as a path of drive C), the
# Start menu (a path of drive C too) and the hive.
scope() {
    case $1 in
    CurrentUser)
        folder="users/$user/AppData/Local/Programs/Vorla"
        menu="users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
        hive=HKCU ;;
    AllUsers)
        folder="Program Files/Vorla"
        menu="ProgramData/Microsoft/Windows/Start Menu/Programs"
        hive=HKLM ;;
    esac
    folder=${2:-$folder}
    windows_folder="C:\\$(printf '%s' "$folder" | tr / '\\')"
}
# The scope's files as snapshot lists them.
scope_files() {
    printf '%s\n' "./$folder" "./$menu/Vorla.lnk"
    printf '%s\nUninstall.exe\n' "$expected" | sed "s|^|./$folder/|"
}
# The values of the scope's entry, one a line: <name> <type> <data>.
entry() {
    "$wine" reg query "$hive\\$uninstall_key" 2>/dev/null | tr -d '\r' |
        sed -n 's/^    \([A-Za-z]*\)    \(REG_[A-Z_]*\)    /\1 \2 /p' | sort
}
# The user's programs folder is made by the first per-user install, and left to the others.
programs="./users/$user/AppData/Local/Programs"
# Checks that drive C holds what it held before $2 ran ($out/state) with the scope's files added
# ($1 = add) or removed ($1 = remove), and keeps what it holds as the state for the next step.
check_files() {
    snapshot | grep -vx "$programs" >"$out/now"
    if [ "$1" = add ]; then
        scope_files | sort -u - "$out/state"
    else
        scope_files | sort | comm -13 - "$out/state"
    fi >"$out/wanted"
    extra=$(comm -13 "$out/wanted" "$out/now" | tr '\n' ';')
    missing=$(comm -23 "$out/wanted" "$out/now" | tr '\n' ';')
    [ -z "$extra$missing" ] || fail "$2: more files: $extra missing: $missing"
    mv "$out/now" "$out/state"
}

# Installs with the scope's switch and the arguments after it; checks the scope's files, the same
# as the zip's, and every value of its entry.
check_install() {
    s=$1
    shift
    run "$installer" /S /"$s" "$@" || fail "the installer /S /$s${*:+ $*} ended with $?"
    check_files add "installing /$s${*:+ $*}"
    for f in $expected; do
        cmp -s "$c/$folder/$f" "$unpacked/$f" || fail "/$s installed a $f that is not the zip's"
    done
    bytes=$(cat "$c/$folder"/* | wc -c)
    wanted=$(
        printf 'DisplayName REG_SZ Vorla\n'
        printf 'DisplayVersion REG_SZ %s\n' "$version"
        printf 'Publisher REG_SZ Vorla developers\n'
        printf 'DisplayIcon REG_SZ %s\\vorla.exe,0\n' "$windows_folder"
        printf 'UninstallString REG_SZ "%s\\Uninstall.exe"\n' "$windows_folder"
        printf 'QuietUninstallString REG_SZ "%s\\Uninstall.exe" /S\n' "$windows_folder"
        printf 'InstallLocation REG_SZ %s\n' "$windows_folder"
        printf 'NoModify REG_DWORD 0x1\nNoRepair REG_DWORD 0x1\n'
        printf 'EstimatedSize REG_DWORD 0x%x\n' $((bytes / 1024))
    )
    [ "$(entry)" = "$(printf '%s\n' "$wanted" | sort)" ] ||
        fail "/$s's entry in $hive is: $(entry | tr '\n' ';')"
}

# Runs the scope's quiet uninstall command, as its entry gives it; checks that exactly the scope's
# files and entry went.
check_uninstall() {
    command=$(entry | sed -n 's/^QuietUninstallString REG_SZ //p')
    uninstaller=$(printf '%s\n' "$command" | sed -n 's/^"\(.*\)" \/S$/\1/p')
    if [ -z "$uninstaller" ]; then
        fail "/$1 has no quiet uninstall command"
        return
    fi
    run "$uninstaller" /S || fail "the uninstaller of /$1 ended with $?"
    check_files remove "uninstalling /$1"
    [ -z "$(entry)" ] || fail "uninstalling /$1 left its entry in $hive"
}

snapshot | grep -vx "$programs" >"$out/base"
cp "$out/base" "$out/state"

# A command line that cannot be followed changes nothing, and says so by its exit code.
run "$installer" /S /CurrentUser /AllUsers && code=0 || code=$?
[ $code -eq 2 ] || fail "the installer /S /CurrentUser /AllUsers ended with $code, not 2"
snapshot | grep -vx "$programs" | cmp -s - "$out/base" ||
    fail "the installer /S /CurrentUser /AllUsers wrote files"
[ -z "$(scope CurrentUser && entry; scope AllUsers && entry)" ] ||
    fail "the installer /S /CurrentUser /AllUsers wrote an entry"

for s in CurrentUser AllUsers; do
    scope $s
    check_install $s
done
# Both scopes installed: each uninstaller takes away its own scope's, and nothing of the other's.
for s in CurrentUser AllUsers; do
    scope $s
    check_uninstall $s
done

# Given a folder, the installer puts Vorla there; run again without one, it installs over it.
scope CurrentUser Vorla
check_install CurrentUser "/D=$windows_folder"
check_install CurrentUser
check_uninstall CurrentUser

cmp -s "$out/base" "$out/state" || fail "drive C is not as it was before installing"
# The registry's files are written when the server ends.
"$server" -w
if grep -qi 'vorla' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg"; then
    fail "the registry still names Vorla: $(grep -il vorla "$WINEPREFIX"/*.reg | tr '\n' ' ')"
fi
[ $status -eq 0 ] && echo "installed for each scope, then uninstalled without a trace"
exit $status
