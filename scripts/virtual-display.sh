#!/usr/bin/env bash
# Sourced by the test command: gives the editor tests an X display. An existing
# DISPLAY is used as it is; otherwise a private Xvfb is started on a free display
# number and stopped when the sourcing shell exits (after the shell's own EXIT
# trap, which is kept). It does not reset when its last client leaves: the editor
# tests connect and disconnect many times.
if [ -z "${DISPLAY:-}" ]; then
  display_number=90
  while [ -e "/tmp/.X${display_number}-lock" ] || [ -e "/tmp/.X11-unix/X${display_number}" ]; do
    display_number=$((display_number + 1))
  done
  Xvfb ":${display_number}" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  virtual_display_pid=$!
  eval "virtual_display_exit_trap=($(trap -p EXIT))"
  trap "${virtual_display_exit_trap[2]:-}
kill $virtual_display_pid 2>/dev/null || true" EXIT
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display_number}" ] && break
    sleep 0.1
  done
  export DISPLAY=":${display_number}"
fi
