#!/usr/bin/env bash
# Fails when a file under src/ includes one from a folder above its own in the folders' order
# (docs/design.md, "Folders and their order"). Usage: scripts/check-includes.sh [SRC_DIR]
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}

# Bottom to top: a folder may include its own files and those of the folders before it.
order=(engine base player services economy audio play tourney flow app)

rank_of() {
  local i
  for i in "${!order[@]}"; do
    [[ ${order[$i]} == "$1" ]] && { echo "$i"; return; }
  done
  echo -1
}

failed=0
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  folder=${rel%%/*}
  own=$(rank_of "$folder")
  if ((own < 0)); then
    echo "check-includes: $rel is in folder '$folder', which has no place in the order" >&2
    failed=1
    continue
  fi
  while IFS= read -r line; do
    number=${line%%:*}
    target=$(sed -E 's/^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$line")
    [[ $target == */* ]] || continue
    other=$(rank_of "${target%%/*}")
    ((other < 0)) && continue
    if ((other > own)); then
      echo "check-includes: $rel:$number includes \"$target\" from ${target%%/*}, above $folder" >&2
      failed=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((failed)); then
  echo "check-includes: a folder includes one above it (order: ${order[*]})" >&2
  exit 1
fi
echo "check-includes: every include goes down or sideways (order: ${order[*]})"
