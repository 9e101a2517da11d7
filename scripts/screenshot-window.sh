#!/usr/bin/env bash
# Runs the game in a real window on a virtual X display (Xvfb :99, started when not running),
# then photographs the whole display into a PNG.
# Usage: scripts/screenshot-window.sh [OUTPUT.png] [SECONDS] [-- TARVO ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-build/window.png}
seconds=${2:-3}
shift $(( $# > 2 ? 2 : $# ))
[[ "${1:-}" == "--" ]] && shift
extra=("$@")

scripts/install-deps.sh --with-window-tools
# The test build's folder, so a screenshot after scripts/test.sh builds almost nothing.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test --target tarvo >/dev/null

export DISPLAY=:99
if ! xdpyinfo >/dev/null 2>&1 && ! [[ -e /tmp/.X11-unix/X99 ]]; then
  Xvfb :99 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X99 ]] && break
    sleep 0.1
  done
fi

# A throw-away data folder: a screenshot run never touches the player's files.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
frames=$(( (seconds + 2) * 60 ))
build/test/src/tarvo --data-dir "$data" --frames "$frames" "${extra[@]}" &
game=$!
sleep "$seconds"
mkdir -p "$(dirname "$output")"
import -window root "$output"
wait "$game"
echo "screenshot-window: $output"
