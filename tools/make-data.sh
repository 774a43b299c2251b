#!/usr/bin/env bash
# Writes the committed data files with the project's own code: the palette image of the
# built-in colours and the sample maps. Usage: tools/make-data.sh BUILD_DIR
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/native}
# --force: the committed image is this script's own output, drawn anew when the drawing
# changes (the palette command keeps any other file in its place).
"$build/tilewerk" palette --force -o "$top/data/Tilewerk Palette.bmp"
mkdir -p "$top/data/samples"
"$build/make_sample_map" "$top/data/samples/island-100.bmp" 100
"$build/make_sample_map" "$top/data/samples/archipelago-60.bmp" 60
