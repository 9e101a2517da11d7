#!/usr/bin/env bash
# Runs every fuzz target built in BUILD_DIR (default build/fuzz) for a few seconds each, starting
# from its seeds: the shipped resources and test fixtures it reads, and tests/fuzz/seeds/TARGET
# (levels taken from the shipped level sets one at a time, remote values, input scripts, ...).
# Fails when one crashes. Usage: scripts/run-fuzzers.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
build_dir=${1:-build/fuzz}
seconds=${2:-10}

# The folders of seeds of a target; the new inputs it finds go to a scratch folder, not here.
seeds_of() {
  case $1 in
    LevelFileFuzzer) echo "$root/tests/fixtures/levels" ;;
    MatchParametersFuzzer) echo "$root/resources/tournament" ;;
    SavedGameFuzzer) echo "$root/tests/fixtures/saves" ;;
  esac
  if [[ -d $root/tests/fuzz/seeds/$1 ]]; then
    echo "$root/tests/fuzz/seeds/$1"
  fi
}

mapfile -t fuzzers < <(find "$(realpath "$build_dir")" -type f -perm -u+x -name '*Fuzzer' | sort)
if [[ ${#fuzzers[@]} -eq 0 ]]; then
  echo "run-fuzzers: no fuzz targets under $build_dir (build the tarvo_fuzzers target first)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  mkdir -p "$work/$name/corpus"
  read -r -a seeds <<<"$(seeds_of "$name" | tr '\n' ' ')"
  echo "== $name (${seconds}s, seeds: ${#seeds[@]} folders)"
  if ! (cd "$work/$name" && "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 corpus "${seeds[@]}" \
        >"$work/$name/log" 2>&1); then
    echo "run-fuzzers: $name failed:" >&2
    tail -n 40 "$work/$name/log" >&2
    failed=1
  else
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$work/$name/log" || true
  fi
done
exit $failed
