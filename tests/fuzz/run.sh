#!/usr/bin/env bash
# Usage: run.sh SECONDS. Runs the fuzzers side by side. What they learn, and any input that fails, stays in build/fuzz.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../../build/fuzz"
declare -A runs

for name in chunk settings texts; do
    mkdir -p "corpus/$name"
    "bin/fuzz-$name" -max_total_time="$1" -timeout=10 -dict="$here/words.dict" -artifact_prefix="$name-" \
        "corpus/$name" "$here/seeds/$name" 2>&1 | sed '/^JUCE Assertion failure/d' > "$name.log" &
    runs[$name]=$!
done

status=0

for name in "${!runs[@]}"; do
    if wait "${runs[$name]}" && grep -q '^Done' "$name.log"; then
        echo "$name: $(grep '^Done' "$name.log")"
    else
        tail -n 40 "$name.log"
        echo "$name: failed; see build/fuzz/$name.log"
        status=1
    fi
done

exit $status
