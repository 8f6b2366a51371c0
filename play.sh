#!/usr/bin/env bash
# Installs what is missing, builds Discora and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/ensure-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec build/bin/discora "$@"
