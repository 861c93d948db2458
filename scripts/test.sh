#!/usr/bin/env bash
# Runs every test: the code format check, then the native, sanitizer (address and
# undefined; thread) and Windows (under wine) builds with their test suites, then
# the fuzz targets (clang, libFuzzer), each for a bounded time. Each preset's
# build and tests are what its presets say.
#
# The builds run one after another in the background at the lowest priority, and
# each preset's tests start as soon as its build is done: the editor and wine
# tests leave the processors idle while they wait for windows and timers, and the
# next build takes that time.
# Exits non-zero when anything fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh
bash scripts/check-format.sh

presets=(linux linux-sanitize linux-thread windows fuzz)
jobs=$(nproc)
logs=$(mktemp -d)
builder=""
stop_builds() {
  [ -z "$builder" ] || kill -- "-$builder" 2>/dev/null || true
  rm -rf "$logs"
}
trap stop_builds EXIT
source scripts/virtual-display.sh

# Names each preset on the pipe once its build has succeeded; stops at a failure.
mkfifo "$logs/built"
set -m # its own process group, so that all of it can be stopped
(
  renice -n 19 -p "$BASHPID" >/dev/null
  for preset in "${presets[@]}"; do
    start=$SECONDS
    { cmake --preset "$preset" && cmake --build --preset "$preset" -j "$jobs"; } >"$logs/$preset" 2>&1 || exit 1
    echo "== $preset built in $((SECONDS - start)) s, $SECONDS s after the test command started" >>"$logs/$preset"
    echo "$preset"
  done
) >"$logs/built" &
builder=$!
set +m

exec 3<"$logs/built"
for preset in "${presets[@]}"; do
  echo "== $preset"
  built=""
  read -r built <&3 || true
  cat "$logs/$preset"
  [ "$built" = "$preset" ] || { echo "== the $preset build failed"; exit 1; }
  ctest --preset "$preset" -j "$jobs"
done
