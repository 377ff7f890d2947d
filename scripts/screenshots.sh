#!/usr/bin/env bash
# Builds vak-screenshots and writes PNG pictures of the program's windows in each language
# into OUTDIR, on the offscreen platform: no desktop is needed. Besides the pages, dialogs
# and results under BAEL, they show the calculation page under Eurocode 2 on each of its
# tabs ("fr_eurocode_calc_materials.png", "en_mm_eurocode_minimum_calc_project.png", ...) and
# the regulation parameters dialog ("fr_regulation_parameters.png").
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$1"
out="$(cd "$1" && pwd)"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j2 --target vak-screenshots
# The tool reads the language data next to itself, as the program does.
cd "$root/build/bin"
QT_QPA_PLATFORM=offscreen ./vak-screenshots "$out" "$root/examples"
