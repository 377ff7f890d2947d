#!/usr/bin/env bash
# Builds the fuzz targets with Clang, libFuzzer and the sanitizers in their own build folder,
# then runs each for SECONDS (60 when not given) from its committed corpus and dictionary.
# Says how many inputs each target ran; fails when any target has a finding, whose input
# and log are kept in the build folder's fuzz-findings.
#   scripts/fuzz.sh [SECONDS]        VAK_FUZZ_BUILD: the build folder (build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=${VAK_FUZZ_BUILD:-build-fuzz}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DVAK_FUZZ=ON \
      -DVAK_BUILD_TESTS=OFF -DVAK_BUILD_BENCH=OFF > "$build.configure.log" 2>&1 \
    || { cat "$build.configure.log"; exit 1; }
rm -f "$build.configure.log"
cmake --build "$build" --target vak-fuzz -j2

findings="$build/fuzz-findings"
failed=()
for fuzzer in "$build"/bin/vak-fuzz-*; do
    name=${fuzzer##*/vak-fuzz-}
    # New inputs go to a work folder: the committed corpus is only read.
    work="$build/fuzz-work/$name"
    mkdir -p "$work" "$findings/$name"
    log="$findings/$name/fuzz.log"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
             -artifact_prefix="$findings/$name/")
    [ -f "fuzz/dict/$name.dict" ] && options+=(-dict="fuzz/dict/$name.dict")
    if "$fuzzer" "${options[@]}" "$work" "fuzz/corpus/$name" > "$log" 2>&1; then
        verdict="clean"
    else
        verdict="FINDING (see $log)"
        failed+=("$name")
        grep -E "ERROR|runtime error|property broken|SUMMARY" "$log" | head -5 || true
    fi
    executions=$(grep -o "stat::number_of_executed_units: *[0-9]*" "$log" | tail -1 | grep -o "[0-9]*$" || true)
    echo "fuzz $name: ${executions:-?} inputs in ${seconds} s, $verdict"
    [ "$verdict" = clean ] && rm -f "$log"
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: findings in ${failed[*]}"
    exit 1
fi
echo "fuzz: every target ran clean"
