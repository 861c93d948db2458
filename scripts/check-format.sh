#!/usr/bin/env bash
# Fails when a C++ source is not formatted as .clang-format says.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | xargs -r clang-format --dry-run --Werror
