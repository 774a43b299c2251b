#!/usr/bin/env bash
# Runs the Windows console program under Wine and the native command line on the same
# inputs, each in a folder of its own, and compares what they made: the same scenario and
# bitmap bytes from convert, export and palette, the same text from info --json and check
# (line ends aside: the Windows program ends its lines with CR LF, as Windows programs do),
# PNG files from render of the same size, kind and pixels (decoded by ImageMagick; the
# compressed bytes of two codecs differ), and the same exit codes. The real game files
# beside the project are compared too where they are; without them that part is skipped,
# saying so.
#
# Usage: tools/compare-console.sh CONSOLE_EXE NATIVE_TOOL INPUTS_DIR [SAMPLES_DIR]
#   INPUTS_DIR holds "Tilewerk Palette.bmp", island-100.bmp and archipelago-60.bmp (the
#   unpacked package does). Wine's prefix and display are the caller's (tools/test-dist.sh).
set -euo pipefail
console=$(realpath "$1")
native=$(realpath "$2")
inputs=$(realpath "$3")
samples=${4:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/tilewerk-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT
for side in wine native; do
  mkdir "$work/$side"
  cp "$inputs/Tilewerk Palette.bmp" "$inputs/island-100.bmp" "$inputs/archipelago-60.bmp" "$work/$side/"
done

failures=0
compared=0
fail() {
  echo "compare-console: $*"
  failures=$((failures + 1))
}

# run NAME ARGS...: both programs with the same arguments in their folders; their stdout
# goes to NAME.out, stderr to NAME.err, the exit code to NAME.status.
run() {
  local name=$1
  shift
  local status
  status=0
  (cd "$work/wine" && wine "$console" "$@" >"$name.out" 2>"$name.err") || status=$?
  echo "$status" >"$work/wine/$name.status"
  status=0
  (cd "$work/native" && "$native" "$@" >"$name.out" 2>"$name.err") || status=$?
  echo "$status" >"$work/native/$name.status"
  if ! cmp -s "$work/wine/$name.status" "$work/native/$name.status"; then
    fail "$name: exit code $(cat "$work/wine/$name.status") under Wine, $(cat "$work/native/$name.status") natively ($*)"
    sed 's/^/  wine stderr: /' "$work/wine/$name.err"
  fi
}

same_bytes() {
  local file=$1
  compared=$((compared + 1))
  if [ ! -f "$work/wine/$file" ] || [ ! -f "$work/native/$file" ]; then
    fail "$file: not written by both programs"
  elif ! cmp -s "$work/wine/$file" "$work/native/$file"; then
    fail "$file: the bytes differ"
  fi
}

same_text() {
  local file=$1
  compared=$((compared + 1))
  if ! diff <(tr -d '\r' <"$work/wine/$file") "$work/native/$file" >"$work/diff" 2>&1; then
    fail "$file: the text differs"
    head -20 "$work/diff"
  fi
}

# The PNG header's fields (width, height, bit depth, colour type, compression, filter and
# interlace methods), then the pixels as 8-bit RGB.
same_png() {
  local file=$1
  compared=$((compared + 1))
  if [ ! -f "$work/wine/$file" ] || [ ! -f "$work/native/$file" ]; then
    fail "$file: not written by both programs"
    return
  fi
  if ! cmp -s <(head -c 29 "$work/wine/$file" | tail -c 13) <(head -c 29 "$work/native/$file" | tail -c 13); then
    fail "$file: the PNG headers differ (size or kind)"
  fi
  convert "$work/wine/$file" -depth 8 "rgb:$work/wine.rgb"
  convert "$work/native/$file" -depth 8 "rgb:$work/native.rgb"
  if [ ! -s "$work/native.rgb" ] || ! cmp -s "$work/wine.rgb" "$work/native.rgb"; then
    fail "$file: the pixels differ"
  fi
}

# A bitmap of 3600 colours, more than a palette PNG holds: render writes it as RGB.
convert -size 60x60 xc:black -channel R -fx 'i/59' -channel G -fx 'j/59' +channel -type TrueColor \
  "BMP3:$work/native/many-colours.bmp"
cp "$work/native/many-colours.bmp" "$work/wine/"

run convert-biq convert island-100.bmp -o island.biq
same_bytes island.biq
same_text convert-biq.out
run convert-bic convert island-100.bmp -o island.bic
same_bytes island.bic
run convert-options convert archipelago-60.bmp -o archipelago.biq --world-size 1 --wrap none --polar-ice off --seed 12345
same_bytes archipelago.biq
same_text convert-options.out
run convert-first-with-seed convert archipelago-60.bmp -o first.bic --seed 1
run convert-missing convert absent.bmp -o absent.bic

run export-biq export island.biq -o island-export.bmp
same_bytes island-export.bmp
run export-bic export island.bic -o island-bic-export.bmp
same_bytes island-bic-export.bmp
run export-input export island.biq -o island.biq

for file in island.biq island.bic archipelago.biq island-100.bmp; do
  run "info-$file" info "$file" --json
  same_text "info-$file.out"
done
run info-text info island.biq
same_text info-text.out

run render-biq render island.biq -o island.png --zoom 4
same_png island.png
run render-bmp render island-100.bmp -o island-bmp.png --zoom 2
same_png island-bmp.png
run render-rgb render many-colours.bmp -o many-colours.png
same_png many-colours.png

run check-first check island-100.bmp
same_text check-first.out
run check-last check archipelago-60.bmp --edition last --wrap none
same_text check-last.out

run palette palette -o palette.bmp
same_bytes palette.bmp
run palette-over-a-map palette -o island-100.bmp  # refused: the file is no palette image
same_bytes island-100.bmp
mkdir "$work/wine/folder.bic" "$work/native/folder.bic"
run convert-into-a-folder convert island-100.bmp -o folder.bic
cp "$inputs/Tilewerk Palette.bmp" "$work/native/package-palette.bmp"
cp "$work/wine/palette.bmp" "$work/wine/package-palette.bmp"
same_bytes package-palette.bmp  # the package's image is the one the program draws

run usage convert --no-such-option

# The real game files: every reader's edition and a saved game's players and markers.
if [ -n "$samples" ] && [ -d "$samples" ]; then
  for sample in "$samples"/*.bic "$samples"/*.bix "$samples"/*.biq "$samples"/*.sav; do
    [ -f "$sample" ] || continue
    name=$(basename "$sample")
    cp "$sample" "$work/wine/"
    cp "$sample" "$work/native/"
    run "info-$name" info "$name" --json
    same_text "info-$name.out"
    run "export-$name" export "$name" -o "$name.bmp"
    same_bytes "$name.bmp"
    run "render-$name" render "$name" -o "$name.png"
    same_png "$name.png"
    # A saved game's markers, for each player number the selector would list.
    for player in $(grep -o '"players":\[[^]]*\]' "$work/native/info-$name.out" | grep -o '[0-9][0-9]*'); do
      run "render-$name-$player" render "$name" -o "$name-$player.png" --player "$player" --units --cities
      same_png "$name-$player.png"
    done
  done
else
  echo "compare-console: no real game files at ${samples:-(none given)}: compared on the package's own maps only"
fi

if [ "$failures" -ne 0 ]; then
  echo "compare-console: $failures differences between tilewerk-cli.exe under Wine and the native tool"
  exit 1
fi
echo "compare-console: tilewerk-cli.exe under Wine and the native tool agree ($compared outputs compared)"
