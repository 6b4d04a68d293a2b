#!/usr/bin/env bash
# Usage: wine.sh x86_64|x86 PROGRAM [ARGUMENT...], inside the sandbox. Runs a Windows program.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
architecture=$1
shift

export WINEPREFIX=$root/build/wine-$architecture WINESERVER=/usr/lib/wine/wineserver64
export WINEDEBUG=${WINEDEBUG--all} WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='

if [ "$architecture" = x86 ]; then
    export WINEARCH=win32 WINELOADER=$root/.downloads/wine32/usr/lib/wine/wine
else
    export WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64
fi

# A prefix is slow to make, so it is kept. It serves one display at a time.
mkdir -p "$WINEPREFIX"
exec 9> "$WINEPREFIX/lock"
flock 9
trap '"$WINESERVER" --kill || true; "$WINESERVER" --wait' EXIT

# A finished prefix holds a copy of the settings that it was made with. Any other is made again.
settings=$root/tests/stand-ins/wine.reg

if ! cmp --silent "$settings" "$WINEPREFIX/ready"; then
    rm -f "$WINEPREFIX/ready"
    find "$WINEPREFIX" -mindepth 1 ! -name lock -delete

    # Wine would link the user's folders to those in the sandbox's home, which is soon gone.
    HOME=$WINEPREFIX/nowhere "$WINELOADER" wineboot --init
    "$WINELOADER" regedit /S "$settings"

    # Under the emulator, pop-ups would stall while they wait for this service.
    [ "$architecture" != x86 ] || "$WINELOADER" reg delete 'HKLM\System\CurrentControlSet\Services\RpcSs' /f

    "$WINESERVER" --wait
    cp "$settings" "$WINEPREFIX/ready"
fi

"$WINELOADER" "$@"
