#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The same optimised configuration the tests build, so what CI checks is what is played.
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_BENCH=OFF >/dev/null
cmake --build build/play --target tarvo
exec build/play/src/tarvo "$@"
