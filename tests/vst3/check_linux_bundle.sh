#!/usr/bin/env bash
# Checks the Linux bundle: the binary exports exactly the module's entry points,
# resolves every library it needs (the editor's X11 and OpenGL among them), and
# Ardour's own VST3 scanner finds the effect.
set -euo pipefail
bundle=$1
binary="$bundle/Contents/x86_64-linux/MORVANTE.so"
status=0

exports=$(nm -D --defined-only "$binary" | awk '{print $3}' | sort | tr '\n' ' ')
if [ "$exports" != "GetPluginFactory ModuleEntry ModuleExit " ]; then
  echo "exports: $exports"
  status=1
fi
if ldd "$binary" | grep -q "not found"; then
  ldd "$binary"
  status=1
fi
needed=$(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
for library in libX11.so.6 libGLX.so.0 libOpenGL.so.0; do
  if ! grep -qF "$library" <<<"$needed"; then
    echo "the editor's $library is not linked: $needed"
    status=1
  fi
done

scanner=/usr/lib/ardour7/ardour-vst3-scanner
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bundle" "$work/"
# The scanner keeps its cache under XDG_CACHE_HOME; a fresh one forces a real scan.
output=$(XDG_CACHE_HOME="$work/cache" LD_LIBRARY_PATH=/usr/lib/ardour7 timeout 120 "$scanner" -f -v "$work/MORVANTE.vst3" 2>&1) || {
  echo "$output"
  echo "scanner failed"
  exit 1
}
# The class id as the Windows build's hosts read it too, so a project keeps its settings.
for expected in 'Found Plugin: MORVANTE' 'uid="F2AEE70D00DE4F4E5162776B4D565431"' 'name="MORVANTE"' \
  'vendor="Quillbrookworks"' 'n_inputs="2"' 'n_outputs="2"'; do
  if ! grep -qF "$expected" <<<"$output"; then
    echo "scanner output lacks: $expected"
    status=1
  fi
done
if grep -qiE '\[(Error|Warning)\]' <<<"$output"; then
  echo "scanner reported problems"
  status=1
fi
[ $status -eq 0 ] || echo "$output"
exit $status
