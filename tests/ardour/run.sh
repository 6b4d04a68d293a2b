#!/usr/bin/env bash
# Usage: run.sh PLUGIN CHECKER, inside the sandbox.
# Our own host shares the plug-in's VST2 declarations, so only a foreign host can show a mistake in them.
set -euo pipefail

plugin=$1 checker=$2 here=$(dirname "$0")
ardour=$(basename /usr/lib/ardour[0-9]*)
project=$HOME/project

export DISPLAY=none # if it were unset, JUCE would try :0, which is someone else's
export LXVST_PATH=$(dirname "$plugin") LV2_PATH=$HOME/none LADSPA_PATH=$HOME/none VST3_PATH=$HOME/none
install -D "$here/signal.lua" "$HOME/.config/$ardour/scripts/signal.lua"

# expect TEXT COMMAND...: Ardour's tools report most failures only in what they print.
expect() {
    local output
    output=$("${@:2}" 2>&1) && grep -F "$1" <<< "$output" && return
    printf '%s\n\nExpected: %s\n' "$output" "$1"
    exit 1
}

expect "Found Plugin: 'f3vK' Fennrow KV-3" \
    env LD_LIBRARY_PATH="/usr/lib/$ardour" "/usr/lib/$ardour/ardour-vst-scanner" -f "$plugin"

for action in create reopen; do
    expect "Fennrow KV-3 by Quillane Audio, latency 32: 1 1 0 1 1 0 0.111329 0.285221" \
        "$ardour-lua" "$here/project.lua" "$action" "$project"
done

# On a busy machine, Ardour may wait for its disk thread for ever as an export starts, even with no plug-in loaded.
export_snapshot() {
    local attempt status

    for attempt in 1 2 3 4 5; do
        timeout --kill-after=5 20 "$ardour-export" -b float -o "$HOME/$1.wav" "$project" "$1" && return
        status=$?
        ((status == 124)) || break
        echo "Export $attempt of $1 timed out"
    done

    return $status
}

# An export needs a range, which Lua cannot add.
range='<Location id="9999" name="session" start="0" end="72000" flags="IsSessionRange" locked="0" cue="0"/>'

for snapshot in dry wet; do
    sed -i "s|<Locations/>|<Locations>$range</Locations>|" "$project/$snapshot.ardour"
    export_snapshot "$snapshot"
done

"$checker" "$plugin" "$HOME/dry.wav" "$HOME/wet.wav"
