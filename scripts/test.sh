#!/usr/bin/env bash
# Runs every test: the code format check, then the native, sanitizer (address and
# undefined; thread) and Windows (under wine) builds with their test suites, then
# the fuzz targets (clang, libFuzzer), each for a bounded time.
# Exits non-zero when anything fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh
bash scripts/check-format.sh
source scripts/virtual-display.sh

jobs=$(nproc)
for preset in linux linux-sanitize linux-thread windows; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  if [ "$preset" = linux-thread ]; then
    # ThreadSanitizer runs the suites where threads meet (labelled "threads").
    cmake --build --preset "$preset" -j "$jobs" --target iplug_tests plugin_tests stress_tests
    ctest --preset "$preset" -j "$jobs" -L threads
  else
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
  fi
done

echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"
