#!/usr/bin/env bash
# Where clang can link libFuzzer, builds the fuzz targets with it (in build-fuzz) and replays
# their corpora through them; elsewhere says so and does nothing (the ordinary build replays the
# corpora with plain programs). Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  > "$probe/probe.cpp"
if ! command -v clang++ >/dev/null ||
   ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  echo "No clang with libFuzzer: the fuzz targets replay their corpora as plain programs only."
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DDISCORA_GUI=OFF -DDISCORA_FUZZ=ON
cmake --build build-fuzz -j"$(nproc)" --target game_file_fuzzer settings_fuzzer
ctest --test-dir build-fuzz --output-on-failure -L fuzz "$@"
