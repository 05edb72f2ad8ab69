#!/usr/bin/env bash
# Installs what is missing, builds the stand-in servers and starts both on 127.0.0.1: the game server
# (port 10000 unless --port N is given) and the picture server (port 15001 unless --picture-port N is
# given); a port of 0 takes a free one, printed first. Ctrl-C stops both.
set -euo pipefail
cd "$(dirname "$0")"
game=() pictures=()
while [ $# -gt 0 ]; do
    case "$1" in
    --port) game=(--port "$2"); shift 2 ;;
    --picture-port) pictures=(--port "$2"); shift 2 ;;
    *) echo "usage: serve.sh [--port N] [--picture-port N]" >&2; exit 2 ;;
    esac
done
scripts/deps.sh >&2
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDARTS_TESTS=OFF -DDARTS_BENCH=OFF >/dev/null
cmake --build build --target darts-game-server darts-picture-server >&2
build/tools/standin/darts-picture-server ${pictures[@]+"${pictures[@]}"} &
picture_server=$!
trap 'kill "$picture_server" 2>/dev/null || true' EXIT
build/tools/standin/darts-game-server ${game[@]+"${game[@]}"}
