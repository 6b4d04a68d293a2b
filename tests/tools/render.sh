#!/usr/bin/env bash
# Usage: render.sh KV3-RENDER PLUGIN, inside the sandbox. Checks the program behind `make run`.
set -euo pipefail
trap 'echo "failed at line $LINENO"' ERR

tool=$1 plugin=$2
cd "$HOME"
export DISPLAY=none # if it were unset, JUCE would try :0, which is someone else's

"$tool" "$plugin" --out gentle.wav --program Default | grep 'Program *Default'
"$tool" "$plugin" --in gentle.wav --out result.wav --program Smash | grep 'Gain reduction *up to 1.00'
[ "$(stat -c %s result.wav)" = "$(stat -c %s gentle.wav)" ]

cp result.wav earlier.wav
echo "not a sound file" > text.wav

for mistake in "--in missing.wav" "--in text.wav" "--in result.wav" "--program Smush" "--loud"; do
    if "$tool" "$plugin" --out result.wav $mistake 2> error.txt; then
        echo "accepted: $mistake"
        exit 1
    fi

    cat error.txt
    [ "$(grep -cv '^JUCE v' error.txt)" = 1 ] # with its assertions on, JUCE announces itself
    cmp result.wav earlier.wav
done
