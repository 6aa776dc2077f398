#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Lists the DLLs that each Windows executable imports (objdump -p) and fails when one is not a
# DLL of Windows itself: the program must run from its own folder with nothing installed beside
# it, so no Qt, no MinGW C++ run-time (libstdc++, libgcc, libwinpthread), nothing of ours.
#   check-imports.sh <objdump> <file.exe>...
set -eu
objdump=$1
shift
# DLLs every Windows installation has in its system folder.
system='kernel32 user32 gdi32 comctl32 comdlg32 ole32 oleaut32 shell32 shlwapi advapi32 uxtheme
windowscodecs msvcrt ucrtbase version msimg32 gdiplus winmm imm32 dwmapi usp10 ntdll'
status=0
for exe in "$@"; do
    if ! dump=$("$objdump" -p "$exe"); then
        echo "$exe: objdump cannot read it" >&2
        status=1
        continue
    fi
    if ! printf '%s\n' "$dump" | grep -q 'Resource Directory \[\.rsrc\]'; then
        echo "$exe: no resource directory in a .rsrc section" >&2
        status=1
    fi
    dlls=$(printf '%s\n' "$dump" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r')
    echo "$exe imports:" $dlls
    for dll in $dlls; do
        base=$(printf '%s' "$dll" | tr 'A-Z' 'a-z' | sed 's/\.dll$//')
        case " $(echo $system) " in
        *" $base "*) ;;
        *) case $base in
            api-ms-win-*) ;;
            *) echo "$exe: imports $dll, which is not a DLL of Windows" >&2; status=1 ;;
            esac ;;
        esac
    done
done
exit $status
