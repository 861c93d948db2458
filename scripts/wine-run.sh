#!/usr/bin/env bash
# Runs a Windows program under wine in the project's own prefix, headless and
# quiet. The prefix is created on first use; concurrent first uses wait for it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${MORVANTE_WINEPREFIX:-$root/build/wineprefix}"
export WINEDEBUG=-all
# A crashing program must end, not wait in the debugger.
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d;winedbg.exe=d"
mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    wineserver -w
  fi
) 9>"$WINEPREFIX.lock"
exec wine "$@"
