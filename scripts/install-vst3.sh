#!/usr/bin/env bash
# Installs the built Linux bundle where VST3 hosts look for it (~/.vst3) and
# prints where it went. Usage: install-vst3.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/linux}
target="$HOME/.vst3"
mkdir -p "$target"
rm -rf "$target/MORVANTE.vst3"
cp -r "$build/MORVANTE.vst3" "$target/"
echo "$target/MORVANTE.vst3"
