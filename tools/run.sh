#!/usr/bin/env bash
# `make run`: lays out build/run/ with the palette and the sample maps. With a display
# (DISPLAY set and answering), opens Tilewerk.exe there under Wine. Without one, converts
# the bundled sample map there headlessly, checks it, and says where the scenario went.
# `tools/run.sh --has-display` only answers whether there is a display (the Makefile asks,
# to build the Windows program only when it will be run).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

has_display() {
  [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1
}
if [ "${1:-}" = --has-display ]; then
  has_display
  exit
fi

run="$top/build/run"
mkdir -p "$run"
cp "$top/data/Tilewerk Palette.bmp" "$run/"
cp "$top"/data/samples/*.bmp "$run/"
cd "$run"

if has_display; then
  cp "$top/build/win32/Tilewerk.exe" "$run/"
  echo "Opening Tilewerk.exe under Wine on display $DISPLAY, in $run"
  echo "(\"Load Bitmap\" finds the sample maps there; \"Generate Map\" writes Tilewerk Output.bic there.)"
  TILEWERK_DISPLAY=$DISPLAY exec "$top/tools/wine-run.sh" ./Tilewerk.exe
fi

echo "No display (DISPLAY is unset or does not answer): converting the sample map without the window."
tilewerk="$top/build/native/tilewerk"
map=island-100.bmp
"$tilewerk" check "$map"
"$tilewerk" convert "$map"
echo
echo "The scenario made from data/samples/$map is $run/Tilewerk Output.bic"
