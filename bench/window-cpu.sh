#!/usr/bin/env bash
# CPU and memory of the game in a real window beside Debian's frozen-bubble (its level 1, no time
# limit), on a virtual X display of its own, without sound. Each run starts the program, waits
# for its board, measures it at rest, then while aiming (the game: its launcher dragged to and
# fro with the mouse; frozen-bubble: its launcher turned with the arrow keys), then ends it.
# Runs alternate: frozen-bubble, the game at 640x480, the game at 1280x720, and again each round.
# Prints each run, the means, the ratios to frozen-bubble and the peak RSS of both.
# Usage: bench/window-cpu.sh [BUILD_DIR] [SECONDS] [ROUNDS]
#   (defaults: build/release, 10 seconds a measure, 3 rounds; BENCH_DISPLAY=:NN picks the display,
#   otherwise the first free one is taken)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-10}
rounds=${3:-3}

scripts/install-deps.sh --with-bench-tools
if [[ ! -x "$build/src/tarvo" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_BENCH=OFF >/dev/null
  cmake --build "$build" --target tarvo >/dev/null
fi
game=$(realpath "$build/src/tarvo")
version=$("$game" --version | awk '{print $NF}')
tick=$(getconf CLK_TCK)

work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: the one asked for, or the first free one.
if [[ -n "${BENCH_DISPLAY:-}" ]]; then
  Xvfb "$BENCH_DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  started+=($!)
  export DISPLAY=$BENCH_DISPLAY
else
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  started+=($!)
  for _ in $(seq 50); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$work/display")"
fi
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "window-cpu: no X server on $DISPLAY" >&2; exit 1; }

# The CPU time of a process in seconds (all its threads), and its peak resident memory in KiB.
cpu_seconds() { awk -v tick="$tick" '{ printf "%.4f", ($14 + $15) / tick }' "/proc/$1/stat"; }
peak_kib() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }
now() { date +%s.%N; }

# Share of one core the process used over the next `seconds` seconds, in percent.
measure() {
  local pid=$1 c0 c1 t0 t1
  c0=$(cpu_seconds "$pid")
  t0=$(now)
  sleep "$seconds"
  c1=$(cpu_seconds "$pid")
  t1=$(now)
  awk -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.2f", (c1 - c0) / (t1 - t0) * 100 }'
}

# The window's geometry as X Y WIDTH HEIGHT.
geometry() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { printf "%s ", $2 } END { print "" }'
}

# Sweeps the pointer to and fro along row y between x0 and x1, 4 pixels every 20 ms, for a while.
sweep() {
  local x0=$1 x1=$2 y=$3 steps=$(( (seconds + 2) * 50 )) x=$1 dx=4 chain=()
  for ((i = 0; i < steps; ++i)); do
    chain+=(mousemove "$x" "$y" sleep 0.02)
    x=$((x + dx))
    if ((x >= x1 || x <= x0)); then dx=$((-dx)); fi
  done
  xdotool "${chain[@]}"
}

# Turns frozen-bubble's launcher left and right, most of a second each way, for a while.
turn() {
  local chain=()
  for ((i = 0; i < seconds + 2; ++i)); do
    chain+=(keydown Left sleep 0.45 keyup Left keydown Right sleep 0.45 keyup Right)
  done
  xdotool "${chain[@]}"
}

results="$work/results"
: >"$results"

run_frozen_bubble() {
  local round=$1 pid wid rest aim peak driver
  local home="$work/fb-home-$round"
  mkdir -p "$home"
  HOME="$home" /usr/games/frozen-bubble --no-sound --no-fullscreen --level 1 --no-time-limit \
    >"$work/fb-$round.log" 2>&1 &
  pid=$!
  started+=("$pid")
  wid=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n1)
  # Loading its pictures takes it a few seconds before the level shows.
  for _ in $(seq 100); do
    grep -q "Ready" "$work/fb-$round.log" && break
    sleep 0.1
  done
  sleep 3
  rest=$(measure "$pid")
  read -r x y w h < <(geometry "$wid")
  # Keys go to the window under the pointer (there is no window manager).
  xdotool mousemove $((x + w / 2)) $((y + h / 2))
  turn &
  driver=$!
  sleep 1
  aim=$(measure "$pid")
  kill "$driver" 2>/dev/null || true
  wait "$driver" 2>/dev/null || true
  xdotool keyup Left keyup Right
  peak=$(peak_kib "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "frozen-bubble 640x480 $round $rest $aim $peak 0" >>"$results"
  echo "round $round: frozen-bubble 640x480: rest $rest %, aiming $aim %, peak RSS $((peak / 1024)) MiB"
}

run_game() {
  local round=$1 size=$2 pid wid rest aim peak driver shown
  local data="$work/game-$round-$size"
  "$game" --data-dir "$data" --size "$size" --seed 7 --skip-start-screen \
    --pref acceptedPrivacyPolicy=true --pref "tarvoVersion=$version" >"$work/game-$round-$size.log" 2>&1 &
  pid=$!
  started+=("$pid")
  wid=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n1)
  for _ in $(seq 100); do
    grep -q "first picture shown" "$work/game-$round-$size.log" && break
    sleep 0.1
  done
  shown=$(sed -n 's/.*first picture shown \([0-9]*\) ms.*/\1/p' "$work/game-$round-$size.log" | head -n1)
  sleep 3
  rest=$(measure "$pid")
  read -r x y w h < <(geometry "$wid")
  # A tap starts the level; then the launcher follows a held press across the lower board.
  xdotool mousemove $((x + w / 2)) $((y + h * 5 / 9)) click 1
  sleep 0.5
  xdotool mousemove $((x + w / 2)) $((y + h * 5 / 6)) mousedown 1
  sweep $((x + w / 4)) $((x + w * 3 / 4)) $((y + h * 5 / 6)) &
  driver=$!
  sleep 1
  aim=$(measure "$pid")
  kill "$driver" 2>/dev/null || true
  wait "$driver" 2>/dev/null || true
  xdotool mouseup 1
  peak=$(peak_kib "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "tarvo $size $round $rest $aim $peak ${shown:-0}" >>"$results"
  echo "round $round: tarvo $size: rest $rest %, aiming $aim %, peak RSS $((peak / 1024)) MiB," \
    "first picture shown ${shown:-?} ms after start-up ($(grep -o 'drawing with .*' "$work/game-$round-$size.log" | head -n1))"
}

echo "window-cpu: display $DISPLAY, $seconds s a measure, $rounds rounds; CPU as a share of one core"
for ((round = 1; round <= rounds; ++round)); do
  run_frozen_bubble "$round"
  run_game "$round" 640x480
  run_game "$round" 1280x720
done

python3 - "$results" <<'PY'
import sys
from collections import defaultdict
runs = defaultdict(list)
for line in open(sys.argv[1]):
    name, size, _, rest, aim, peak, shown = line.split()
    runs[(name, size)].append((float(rest), float(aim), int(peak), int(shown)))
def mean(values):
    return sum(values) / len(values)
figures = {}
print("means:")
for key, values in runs.items():
    rest, aim = mean([v[0] for v in values]), mean([v[1] for v in values])
    peak = max(v[2] for v in values) / 1024
    figures[key] = (rest, aim, peak)
    shown = f", first picture shown after {mean([v[3] for v in values]):.0f} ms" if key[0] == "tarvo" else ""
    print(f"  {key[0]} {key[1]}: rest {rest:.2f} %, aiming {aim:.2f} %, peak RSS {peak:.0f} MiB{shown}")
fb = figures[("frozen-bubble", "640x480")]
print("ratios to frozen-bubble (640x480):")
for size, goal in (("640x480", 0.5), ("1280x720", 1.0)):
    rest, aim, peak = figures[("tarvo", size)]
    print(f"  tarvo {size}: rest {rest / fb[0]:.2f}, aiming {aim / fb[1]:.2f} (goal at most {goal}),"
          f" peak RSS {peak / fb[2]:.2f} (goal at most 0.5)")
PY
