#!/usr/bin/env bash
# Set-up, build and every test, from a clean clone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
cd build
# Twice as many tests as cores: much of a test's time is spent waiting on the programs,
# servers and timers it drives, and two at a core keep the cores busy.
ctest -j "$((jobs * 2))" --output-on-failure --timeout 600
