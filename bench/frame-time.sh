#!/usr/bin/env bash
# Frame time of logic plus drawing at 1280x720 with SDL's software renderer (the headless
# backend), on a full small-piece board (evil, 11 rows) and on a child board, where the aiming
# guide is shown (the player record keeps UseAimer off, so only child shows it). Prints the mean
# and the 99th percentile per frame, and the frames per second of each headless run.
# Usage: bench/frame-time.sh [BUILD_DIR] [FRAMES]   (BUILD_DIR defaults to build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
frames=${2:-1800}
if [[ ! -x "$build/src/tarvo" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_BENCH=OFF >/dev/null
  cmake --build "$build" --target tarvo >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The launcher sweeps left and right under a held press and never fires, so the board stays full.
{
  echo "30 tap 640 400"
  echo "60 down 640 600"
  x=640
  for ((f = 61; f < frames; f += 2)); do
    phase=$(((f / 240) % 2))
    if ((phase == 0)); then x=$((x + 4)); else x=$((x - 4)); fi
    echo "$f move $x 600"
  done
} >"$work/input"

run() {
  local name=$1
  shift
  local start end summary
  start=$(date +%s.%N)
  summary=$("$build/src/tarvo" --headless --size 1280x720 --frames "$frames" --data-dir "$work/data-$name" \
    --seed 7 --input "$work/input" --summary "$@" 2>/dev/null)
  end=$(date +%s.%N)
  python3 - "$name" "$summary" "$start" "$end" <<'PY'
import json, sys
name, s = sys.argv[1], json.loads(sys.argv[2])
wall = float(sys.argv[4]) - float(sys.argv[3])
print(f"{name}: {s['frames']} frames, {s.get('tarvos_on_board')} pieces on the board")
print(f"  frame time: mean {s['frame_ms_mean']:.3f} ms, p99 {s['frame_ms_p99']:.3f} ms, max {s['frame_ms_max']:.3f} ms")
print(f"  headless: {s['frames'] / wall:.0f} frames per second")
PY
}

run "small pieces, full board" --pref difficulty=4 --pref numOfRows=11 --pref numOfSkulls=0
run "child board, aiming guide" --pref difficulty=0 --pref numOfRows=4 --pref numOfSkulls=0
