#!/usr/bin/env bash
# Checks the layering of the framework's headers: no header under IPLUG_DIR
# includes a plug-in format's header (VST3's pluginterfaces/, AAX's) outside the
# format bindings (vst3/, aax/), nor an operating system's header (Win32, POSIX,
# X11, the window systems' GL bindings) outside those and the platform folders
# (graphics/win, graphics/linux, platform/). The core outside graphics/ and the
# bindings includes no graphics header either, so that it builds without them.
# Names each offending file.
set -euo pipefail
iplug=$1
format='(vst3sdk/)?pluginterfaces/|aaxsdk/|AAX[_.A-Za-z]*\.h|ACF\.h'
system='windows\.h|win[a-z]*\.h|dwmapi\.h|shellscalingapi\.h|unistd\.h|dlfcn\.h|poll\.h|pthread\.h|sys/|X11/|GL/glx|GL/wgl|EGL/'
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'
status=0

while IFS= read -r header; do
  relative=${header#"$iplug"/}
  case $relative in
  vst3/* | aax/*) continue ;;
  esac
  pattern=$format
  case $relative in
  graphics/win/* | graphics/linux/* | platform/*) ;;
  *) pattern="$format|$system" ;;
  esac
  if found=$(grep -nE "$include($pattern)" "$header"); then
    while IFS= read -r line; do
      echo "$relative:$line"
    done <<<"$found"
    status=1
  fi
done < <(find "$iplug" -name '*.h' | sort)

while IFS= read -r file; do
  if found=$(grep -nE "${include}iplug/graphics/" "$file"); then
    while IFS= read -r line; do
      echo "${file#"$iplug"/}:$line"
    done <<<"$found"
    status=1
  fi
done < <(find "$iplug" \( -path "$iplug/graphics" -o -path "$iplug/vst3" -o -path "$iplug/aax" \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sort)
exit $status
