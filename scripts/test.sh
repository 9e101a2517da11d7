#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build, after the check of the folders' include
# direction. Fuzz targets run briefly at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

echo "== folders' include direction"
scripts/check-includes.sh

echo "== normal build"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test -j "$jobs" --output-on-failure

echo "== sanitizer build"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTARVO_SANITIZE=ON -DTARVO_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan -j "$jobs" --output-on-failure

if [[ -f tests/fuzz/CMakeLists.txt ]]; then
  echo "== fuzz targets"
  # Optimised as the sanitizer build is: unoptimised, the targets run several times fewer inputs.
  CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DTARVO_FUZZ=ON -DTARVO_BENCH=OFF >/dev/null
  cmake --build build/fuzz -j "$jobs" --target tarvo_fuzzers
  scripts/run-fuzzers.sh build/fuzz
fi
