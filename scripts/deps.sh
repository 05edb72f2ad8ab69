#!/usr/bin/env bash
# Installs the Debian packages the project needs, when any is missing (as root, or through sudo).
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libsqlite3-dev rapidjson-dev libboost-dev libsdl2-dev libsdl2-ttf-dev
          libsdl2-image-dev libsdl2-mixer-dev libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev
          libharfbuzz-dev libfribidi-dev libicu-dev libfreetype-dev clang-format fonts-dejavu-core
          fonts-wqy-microhei fonts-noto-color-emoji ccache)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
