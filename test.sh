#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks included) and runs every test; then
# builds the program and the tests again in build-sanitize with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer and runs every test there too.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDARTS_TESTS=ON -DDARTS_BENCH=ON "${launcher[@]}"
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDARTS_TESTS=ON -DDARTS_BENCH=OFF \
      -DDARTS_SANITIZE=ON "${launcher[@]}"
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
