#!/usr/bin/env bash
# Builds everything natively and renders a generated test signal through the
# effect, printing where the result went.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)"
build/linux/tests/tools/render_effect "$root/build/render" GainIntensity=60 TransientIntensity=60 PitchIntensity=60 HPFIntensity=60 LPFIntensity=60
