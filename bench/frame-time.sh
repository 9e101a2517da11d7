#!/usr/bin/env bash
# Frame time of logic plus drawing on a full small-piece board with the aiming guide on, at
# 1280x720 with SDL's software renderer (the headless backend). Prints the mean and the 99th
# percentile per frame, and the frames per second of the whole headless run.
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

start=$(date +%s.%N)
summary=$("$build/src/tarvo" --headless --size 1280x720 --frames "$frames" --data-dir "$work/data" \
  --seed 7 --pref difficulty=4 --pref numOfRows=11 --pref numOfSkulls=0 --pref UseAimer=true \
  --input "$work/input" --summary 2>/dev/null)
end=$(date +%s.%N)

python3 - "$summary" "$start" "$end" <<'PY'
import json, sys
s = json.loads(sys.argv[1])
wall = float(sys.argv[3]) - float(sys.argv[2])
print(f"frames {s['frames']}  pieces on board {s.get('tarvos_on_board')}")
print(f"frame time: mean {s['frame_ms_mean']:.3f} ms, p99 {s['frame_ms_p99']:.3f} ms, max {s['frame_ms_max']:.3f} ms")
print(f"headless: {s['frames'] / wall:.0f} frames per second")
PY
