#!/usr/bin/env bash
# Installs what is missing, builds VAK and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVAK_WERROR=ON
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2
