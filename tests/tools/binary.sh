#!/usr/bin/env bash
# Usage: binary.sh PLUGIN [OBJDUMP]. Checks the file that users get: what it exports, needs and carries.
set -euo pipefail

file=$1 objdump=${2:-objdump}

expect() {
    [ "$2" = "$3" ] && return
    printf '%s: expected "%s", found "%s"\n' "$1" "$3" "$2"
    exit 1
}

expect "symbol table" "$("$objdump" -t "$file" | grep -x 'no symbols')" "no symbols"

if [[ $file == *.so ]]; then
    expect exports "$(nm -D --defined-only --format=just-symbols "$file")" VSTPluginMain
    exit
fi

headers=$("$objdump" -p "$file")
expect exports "$(sed -n '/^\[Ordinal\/Name Pointer\]/,/^$/p' <<< "$headers" | awk '/^\t\[/ { print $NF }')" VSTPluginMain

windows='advapi32|comctl32|comdlg32|dbghelp|dwmapi|gdi32|imm32|kernel32|msvcrt|ole32|oleaut32|shell32|shlwapi|ucrtbase'
windows+='|user32|version|wininet|winmm|ws2_32'
expect "foreign imports" "$(awk '/DLL Name:/ { print $3 }' <<< "$headers" | grep -viE "^($windows)\.dll$" || true)" ""
expect "exp and log from ucrtbase.dll" "$(sed -n '/DLL Name: ucrtbase/,/^$/p' <<< "$headers" | grep -cwE 'exp|log')" 2

resources=$("${objdump%objdump}windres" -i "$file" -O rc)

for entry in '"040904E4"' '"CompanyName", "Quillane Audio"' '"FileDescription", "Fennrow KV-3"' \
    '"ProductName", "Fennrow KV-3"' '"FileVersion", "3.0.0"' '"ProductVersion", "3.0.0"' \
    'FILEVERSION 3, 0, 0, 0' '2 24 ' 'Microsoft.Windows.Common-Controls'; do
    expect resource "$(grep -m 1 -oF "$entry" <<< "$resources")" "$entry"
done
