#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Extra arguments go to `darts`.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh >&2
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDARTS_TESTS=OFF -DDARTS_BENCH=OFF >/dev/null
cmake --build build --target darts >&2
exec build/darts "$@"
