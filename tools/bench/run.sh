#!/usr/bin/env bash
# Times the signal path alone, then the Linux library against the 64-bit DLL under Wine.
set -euo pipefail
cd "$(dirname "$0")/../.."

on_linux() {
    tests/sandbox.sh build/linux-x86_64/bin/kv3-time "dist/linux-x86_64/Fennrow KV-3.so" --of "$1"
}

on_windows() {
    tests/sandbox.sh tests/wine.sh x86_64 build/windows-x86_64/bin/kv3-time.exe "dist/windows-x86_64/Fennrow KV-3.dll" \
        --of "$1" | tr -d '\r'
}

build/linux-x86_64/bin/kv3-bench --benchmark_counters_tabular=true

linux=$(on_linux audio)
windows=$(on_windows audio)
printf '\nThe whole plug-in at 48 kHz, in blocks of 512\n'
printf '  Linux: %s ns a frame\n' "$linux"
printf '  Windows x86-64: %s ns a frame, %s times as long\n' "$windows" "$(awk "BEGIN { printf \"%.2f\", $windows / $linux }")"

printf '\nLinux\n%s\n' "$(on_linux editor)"
printf '\nWindows x86-64\n%s\n' "$(on_windows editor)"
