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

# Display :99 when a server answers there; otherwise a new Xvfb on the first free display (a
# socket left behind by a server that died must not stop us).
export DISPLAY=:99
if ! xdpyinfo >/dev/null 2>&1; then
  displays=$(mktemp)
  Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp >"$displays" 2>/dev/null &
  for _ in $(seq 50); do
    [[ -s "$displays" ]] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$displays")"
  rm -f "$displays"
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
