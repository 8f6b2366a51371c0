#!/usr/bin/env bash
# Installs what is missing, builds Discora and runs every test (headless).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/ensure-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
