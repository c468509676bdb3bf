#!/usr/bin/env bash
# Set-up, build and every test, from a clean clone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
cd build
ctest -j "$jobs" --output-on-failure --timeout 600
