#!/usr/bin/env bash
# Frame time of logic plus drawing with SDL's software renderer (the headless backend) on a full
# board of small pieces (evil, 11 rows), the launcher swept to and fro under a held press and never
# fired, at 1280x720, 720x1280 and 1920x1080. Each size runs in three styles: "played" (only what
# changed is drawn again, as the game draws), "whole" (every frame drawn whole, with the drawing's
# other shortcuts on: what a screen that changes all over costs) and "plain" (every frame drawn
# whole and plainly, every picture blended and each repeat copied: the cost without any shortcut,
# for comparison). Prints the pieces on the
# board (a run that does not reach a full board fails), the frames drawn, the mean, 99th
# percentile and worst frame time, and the headless frames per second.
# Usage: bench/frame-time.sh [BUILD_DIR] [FRAMES]   (BUILD_DIR defaults to build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
frames=${2:-1800}
if [[ ! -x "$build/src/tarvo" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_BENCH=OFF >/dev/null
  cmake --build "$build" --target tarvo >/dev/null
fi
version=$("$build/src/tarvo" --version | awk '{print $NF}')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tap starts the level; the launcher then follows a press held on the lower board.
script() {
  local width=$1 height=$2 x=$(($1 / 2)) y=$(($2 * 5 / 6)) step=$(($1 / 160 + 1))
  echo "30 tap $x $((height * 5 / 9))"
  echo "60 down $x $y"
  for ((f = 61; f < frames; f += 2)); do
    if (((f / 240) % 2 == 0)); then x=$((x + step)); else x=$((x - step)); fi
    echo "$f move $x $y"
  done
}

run() {
  local size=$1 style=$2 start end summary environment=()
  case "$style" in
  whole) environment=(TARVO_DRAW_WHOLE=1) ;;
  plain) environment=(TARVO_DRAW_PLAIN=1) ;;
  esac
  script "${size%x*}" "${size#*x}" >"$work/input-$size"
  start=$(date +%s.%N)
  summary=$(env "${environment[@]}" "$build/src/tarvo" --headless --size "$size" --frames "$frames" \
    --data-dir "$work/data-$size-$style" --seed 7 --input "$work/input-$size" --summary --skip-start-screen \
    --pref acceptedPrivacyPolicy=true --pref "tarvoVersion=$version" \
    --pref difficulty=4 --pref numOfRows=11 --pref numOfSkulls=0 2>/dev/null)
  end=$(date +%s.%N)
  python3 - "$size" "$style" "$summary" "$start" "$end" <<'PY'
import json, sys
size, style, s = sys.argv[1], sys.argv[2], json.loads(sys.argv[3])
wall = float(sys.argv[5]) - float(sys.argv[4])
pieces = s.get("tarvos_on_board") or 0
print(f"{size} {style}: {s['frames']} frames, {s['frames_drawn']} drawn, {pieces} pieces on the board, "
      f"scene {s.get('scene')}, mode {s.get('mode')}")
print(f"  frame time: mean {s['frame_ms_mean']:.3f} ms, p99 {s['frame_ms_p99']:.3f} ms, max {s['frame_ms_max']:.3f} ms;"
      f" headless {s['frames'] / wall:.0f} frames per second")
if pieces < 100 or s.get("mode") != "MODE_PLAYGAME":
    sys.exit(f"frame-time: {size} did not measure a full board in play")
PY
}

for size in 1280x720 720x1280 1920x1080; do
  for style in played whole plain; do
    run "$size" "$style"
  done
done
