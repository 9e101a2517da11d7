#!/usr/bin/env bash
# Runs every fuzz target built in BUILD_DIR (default build/fuzz) for a few seconds each;
# fails when one crashes. Usage: scripts/run-fuzzers.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build_dir=${1:-build/fuzz}
seconds=${2:-10}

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
  echo "== $name (${seconds}s)"
  if ! (cd "$work/$name" && "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 corpus \
        >"$work/$name/log" 2>&1); then
    echo "run-fuzzers: $name failed:" >&2
    tail -n 40 "$work/$name/log" >&2
    failed=1
  else
    grep -E '^stat::number_of_executed_units' "$work/$name/log" || true
  fi
done
exit $failed
