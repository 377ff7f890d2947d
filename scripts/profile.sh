#!/usr/bin/env bash
# Counts the instructions of `vak-cli verify` on each example under callgrind: a figure of
# the engine's speed that does not depend on how busy the machine is. Start-up checks
# (the CRC list, the language files) are included, as a user's run has them.
#   scripts/profile.sh [BUILD]        BUILD: the build folder (build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
command -v valgrind > /dev/null || { echo "profile: valgrind is missing (scripts/install-deps.sh installs it)"; exit 1; }
cmake --build "$build" --target vak-cli -j2 > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for example in rectangle t-section i-section; do
    out="$work/$example.callgrind"
    valgrind --tool=callgrind --callgrind-out-file="$out" \
        "$build/bin/vak-cli" verify "examples/$example.vak" > /dev/null 2> "$work/$example.log" || true
    total=$(grep -E "^(summary|totals):" "$out" | tail -1 | awk '{print $2}')
    [ -n "$total" ] || { cat "$work/$example.log"; exit 1; }
    printf "vak-cli verify examples/%-14s %'15d instructions\n" "$example.vak" "$total"
done
