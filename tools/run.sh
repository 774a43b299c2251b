#!/usr/bin/env bash
# `make run`: lays out build/run/ with the palette and the sample maps, converts the
# bundled sample map there and checks it, and says where the scenario went.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
run="$top/build/run"
mkdir -p "$run"
cp "$top/data/Tilewerk Palette.bmp" "$run/"
cp "$top"/data/samples/*.bmp "$run/"
cd "$run"
tilewerk="$top/build/native/tilewerk"
map=island-100.bmp
"$tilewerk" check "$map"
"$tilewerk" convert "$map"
echo
echo "The scenario made from data/samples/$map is $run/Tilewerk Output.bic"
