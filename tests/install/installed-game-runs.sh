#!/usr/bin/env bash
# The installed game runs from its prefix alone. Installed into a temporary prefix, with the source
# tree's resources (which the build tree's share/tarvo links to) covered by an empty folder, it
# starts, plays a few frames headless and exits 0; with its installed resources gone or damaged it
# names the folder it looked in and exits 1.
# Usage: installed-game-runs.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The cover is a mount seen by this test's own processes only, so the tests running beside it keep
# the resources.
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
  echo "installed-game-runs: no mount namespace here to put the source tree's resources out of reach" >&2
  exit 77
fi

cmake --install "$build" --prefix "$work/prefix" >/dev/null
prefix=$work/prefix
shared=$prefix/share/tarvo

# run NAME: the installed game, headless for 30 frames on a fresh data folder, with the source and
# build trees' resources out of reach; its exit code in $code, its error output in $work/NAME.err.
run() {
  code=0
  unshare --user --map-root-user --mount bash -c '
    mount -t tmpfs none "$1" && exec "$2/bin/tarvo" --headless --frames 30 --data-dir "$3" --summary' \
    _ "$source/resources" "$prefix" "$work/data-$1" >"$work/$1.out" 2>"$work/$1.err" || code=$?
}

fail() {
  echo "installed-game-runs: $*" >&2
  exit 1
}

run whole
[[ $code == 0 ]] || fail "the installed game exited $code: $(cat "$work/whole.err")"
grep -q '"frames":30' "$work/whole.out" || fail "no summary of 30 frames: $(cat "$work/whole.out")"

# Each damage, and what the message must name besides the folder.
cases=(
  "no-folder|rm -rf '$shared'|there is no such folder"
  "no-levels|rm '$shared/Puzzles/levels.json'|Puzzles/levels.json is missing"
  "empty-matches|: >'$shared/tournament/matches.json'|tournament/matches.json is empty"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name damage says <<<"$case"
  rm -rf "$shared"
  cp -r "$source/resources" "$shared"
  eval "$damage"
  run "$name"
  [[ $code == 1 ]] || fail "$name: exited $code instead of 1"
  grep -qF "$shared" "$work/$name.err" || fail "$name: the message does not name $shared: $(cat "$work/$name.err")"
  grep -qF "$says" "$work/$name.err" || fail "$name: the message does not say '$says': $(cat "$work/$name.err")"
done
echo "installed-game-runs: the installed game runs without the source tree and names its damaged resources"
