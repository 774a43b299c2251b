#!/usr/bin/env bash
# `make screenshots`: runs the window under Wine in a virtual display, loads the sample map
# at each zoom, with its planned features ticked, and in the "CIV III" box, then a saved game made on its terrain with a
# player's markers, a tile's labels and the globe at each zoom, and saves PNGs of the
# window in build/screenshots/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/win32"
out="$top/build/screenshots"
mkdir -p "$out"
rm -f "$out"/*.bmp "$out"/*.png
# The palette image lies beside the programs in the build folder.
cd "$build"
"$top/tools/wine-run.sh" ./tilewerk_screenshots.exe samples/island-100.bmp ../screenshots
for bitmap in "$out"/*.bmp; do
  convert "$bitmap" "${bitmap%.bmp}.png"
  rm "$bitmap"
done
ls "$out"/*.png
