#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks included) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDARTS_TESTS=ON -DDARTS_BENCH=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
