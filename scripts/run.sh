#!/usr/bin/env bash
# Builds everything natively, installs the Linux VST3 bundle where hosts look for
# it (~/.vst3) and renders a generated test signal through the installed plug-in
# with the project's own VST3 host, every intensity at 60 %. Prints where the
# result went.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)"
installed=$(bash scripts/install-vst3.sh "$root/build/linux")
echo "installed: $installed"
mkdir -p "$root/build/render"
build/linux/tools/vst3host/vst3host render "$installed" --generate "$root/build/render/morvante.wav" \
  0=0.6 1=0.6 2=0.6 3=0.6 4=0.6
