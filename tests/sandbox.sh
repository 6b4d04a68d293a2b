#!/usr/bin/env bash
# Runs a command on a display of its own, with an empty home folder, and with stand-ins for the browser and the save
# dialog. Tests never touch the developer's desktop or settings.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill "$server"; wait "$server"; rm -rf "$scratch"' EXIT

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 2200x900x24 -dpi 96 -noreset -nolisten tcp 3> "$scratch/display" &> "$scratch/xvfb.log" &
server=$!
read -r number < "$scratch/display" || { cat "$scratch/xvfb.log" >&2; exit 1; }

export DISPLAY=:$number HOME=$scratch/home KV3_SANDBOX=1
export PATH=$(cd "$(dirname "$0")" && pwd)/stand-ins:$PATH
unset XDG_CONFIG_HOME XDG_CACHE_HOME WAYLAND_DISPLAY KDE_FULL_SESSION
mkdir -p "$HOME/Documents"

# JUCE counts on a window manager having made these known.
for atom in WM_PROTOCOLS WM_DELETE_WINDOW WM_TAKE_FOCUS _NET_WM_PING _NET_WM_STATE _NET_WM_WINDOW_TYPE; do
    xprop -root -f KV3_ATOM 32a -set KV3_ATOM "$atom"
done

"$@"
