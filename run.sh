#!/usr/bin/env bash
# Installs what is missing, builds VAK and starts the program from the build folder, next
# to its data files.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2 --target vak vak-cli
exec build/bin/vak "$@"
