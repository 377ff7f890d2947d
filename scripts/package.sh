#!/usr/bin/env bash
# Builds the Debian package of VAK, vak_<version>_amd64.deb, from a release build.
# usage: scripts/package.sh [BUILD_DIR [OUT_DIR]]   (defaults: build/, and BUILD_DIR itself)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
out=$(realpath -m "${2:-$build}")
cd "$root"

scripts/install-deps.sh

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
# Only what the package holds: installing builds nothing by itself.
cmake --build "$build" -j2 --target vak vak-cli vak-data
cpack --config "$build/CPackConfig.cmake" -B "$out"
rm -rf "$out/_CPack_Packages"
