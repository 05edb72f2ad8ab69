#!/usr/bin/env bash
# Installs what is missing, builds the stand-in game server and starts it on 127.0.0.1 (port 10000 unless
# --port N is given; --port 0 takes a free port, printed first). Ctrl-C stops it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh >&2
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDARTS_TESTS=OFF -DDARTS_BENCH=OFF >/dev/null
cmake --build build --target darts-game-server >&2
exec build/tools/standin/darts-game-server "$@"
