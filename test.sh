#!/usr/bin/env bash
# Installs what is missing, builds Discora and runs every test: first the headless ones, then
# the monkey under the sanitizers, then the Debian package (built, checked by lintian, installed
# with apt, started once), then the desktop set in private X and Wayland sessions.
# Where clang with libFuzzer is installed, the fuzz targets are also built with it and replay
# their corpora.
# Arguments go to every ctest run (e.g. -R Pattern).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/ensure-packages.sh --desktop
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" -LE 'desktop|monkey' "$@"
# The monkey's short run, built with AddressSanitizer and UndefinedBehaviorSanitizer in a tree of
# its own (only the monkey and the libraries it plays).
tools/monkey/build-asan >/dev/null
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -L monkey "$@"
fuzz/libfuzzer-replay.sh "$@"
packaging/test-deb.sh
ctest --test-dir build --output-on-failure -j"$(nproc)" -L desktop "$@"
