#!/usr/bin/env bash
# The window of the unpacked package, used as a user would: starts Tilewerk.exe from the
# package's folder and drives it with tilewerk_window_driver.exe (tools/window_driver_win.cpp),
# a program of its own in a process of its own, through the menu, the system's file dialogs
# and the program's own dialogs, and by dropping a file on it; then judges what the window
# showed and wrote against the native command line:
#   drop      a saved game dropped on the window: the player selector lists its players,
#             those of "tilewerk info --json"
#   check     "Load Bitmap" of a bitmap with stray colours, "Check Map": the report lists
#             the colours painted, at their first pixels, and every line of "tilewerk check
#             --edition last"
#   export    "Load BIC File" of a last-edition scenario, "Export Map as Bitmap..." under the
#             name offered: the terrain and features bitmaps are the bytes of "tilewerk
#             export --features"
#   generate  "Generate Map As..." under the name offered, the options as offered (Enter): a
#             scenario that the native tool reads, with the file's world size, wrap, polar
#             ice and terrain, its resources and start locations where they were; the summary
#             counts them, "Details" is the check report
#   exit      "Exit" ends the program with code 0
# The scenario and the saved game are the real game files beside the project: without them
# only the check runs, saying so. Every wait polls up to a time limit (the driver's, and the
# program's end here); a failure names its leg and step and says what was seen.
#
# Usage: tools/accept-window.sh WINDOW_DRIVER UNPACKED_DIR NATIVE_TOOL [SAMPLES_DIR]
#   Wine's prefix and display are the caller's (tools/test-dist.sh).
set -euo pipefail
SECONDS=0
driver=$(realpath "$1")
unpacked=$(realpath "$2")
native=$(realpath "$3")
samples=${4:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/tilewerk-accept.XXXXXX")
program=""
finish() {
  if [ -n "$program" ] && kill -0 "$program" 2>/dev/null; then kill "$program" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

# The user's folder, with a blank in its name as folders on Windows often have; the native
# tool works in a folder of its own, on copies of the same files.
maps="$work/my maps"
mkdir "$maps" "$work/native"

leg=start
fail() {
  echo "accept-window: $leg: $*"
  exit 1
}
trap 'echo "accept-window: $leg: the command at line $LINENO failed"' ERR

# The path of a file of this machine as the program under Wine names it (Wine's drive Z: is /).
windows_path() {
  local whole
  whole=$(realpath -m "$1")
  printf 'Z:%s' "${whole//\//\\}"
}

# drive OUTPUT STEP...: the driver's steps, what it prints into OUTPUT; its own failure
# message names the step and what was on show. Into files, not pipes: the Wine session's
# services, started by whichever Wine program comes first, keep that program's output open.
drive() {
  local output=$1
  shift
  if ! wine "$driver" "$@" >"$output" 2>"$work/driver-error"; then
    local message
    message=$(cat "$work/driver-error")
    fail "${message:-the driver ended with a failure, saying nothing}"
  fi
}

native_in() {
  (cd "$work/native" && "$native" "$@")
}

same_bytes() {
  local written=$1 expected=$2
  [ -f "$written" ] || fail "$(basename "$written") was not written"
  cmp -s "$written" "$expected" || fail "$(basename "$written") differs from what the native tool writes ($(cmp "$written" "$expected" 2>&1 || true))"
}

# has_line FILE LINE WHAT: FILE holds LINE whole.
has_line() {
  grep -qxF -- "$2" "$1" || { echo "  it shows:"; sed 's/^/    /' "$1"; fail "$3: no line \"$2\""; }
}

# The resources and start locations of a features layer (docs: "Painted features"), one
# "tile colour" line each in tile order: an item in the left pixel of a tile that is not the
# white background, a goody hut (#FFFF00) or a barbarian camp (#000000) is a resource; a right
# pixel of red 220 is a start location (river colours have blue 255).
resources_and_starts() {
  convert "$1" -depth 8 rgb:- | od -An -v -tu1 -w6 | awk '
    { tile = NR - 1 }
    !($1 == 255 && $2 == 255 && $3 == 255) && !($1 == 255 && $2 == 255 && $3 == 0) && !($1 == 0 && $2 == 0 && $3 == 0) {
      printf "%d resource %d,%d,%d\n", tile, $1, $2, $3 }
    $4 == 220 { printf "%d start\n", tile }'
}

# ---- Start ----

cp "$unpacked/Tilewerk Palette.bmp" "$work/native/"
# Stray colours on the package's sample map, where its tiles are sampled (each tile's pair
# at its left pixel): one tile #FF00FF, two tiles side by side #123456.
convert "$unpacked/island-100.bmp" -fill '#FF00FF' -draw 'rectangle 10,20 11,20' \
  -fill '#123456' -draw 'rectangle 40,41 43,41' -type TrueColor "BMP3:$maps/stray colours.bmp"
cp "$maps/stray colours.bmp" "$work/native/"
scenario=custom-map-with-units.biq
saved_game=conquests-60x60.sav
have_samples=0
if [ -n "$samples" ] && [ -f "$samples/$scenario" ] && [ -f "$samples/$saved_game" ]; then
  have_samples=1
  for f in "$scenario" "$saved_game"; do
    cp "$samples/$f" "$maps/"
    cp "$samples/$f" "$work/native/"
    chmod u+w "$maps/$f" "$work/native/$f"
  done
fi

# Started from its folder, as a double click starts it: the palette beside it is found.
(cd "$unpacked" && exec wine ./Tilewerk.exe >/dev/null 2>&1) &
program=$!

# ---- Drop ----

if [ "$have_samples" -eq 1 ]; then
  leg=drop
  drive "$work/players" drop "$(windows_path "$maps/$saved_game")" players
  { native_in info "$saved_game" --json | grep -o '"players":\[[^]]*\]' | grep -o '"[0-9]*"' | tr -d '"'; } \
    >"$work/players-native" || true
  [ -s "$work/players-native" ] || fail "the native tool lists no players of $saved_game"
  if ! cmp -s "$work/players" "$work/players-native"; then
    fail "the selector lists $(tr '\n' ' ' <"$work/players")after the drop of $saved_game; the native tool $(tr '\n' ' ' <"$work/players-native")"
  fi
  echo "accept-window: drop: $saved_game dropped on the window, its players listed ($(tr '\n' ' ' <"$work/players"| sed 's/ $//'))"
fi

# ---- Check Map ----

leg=check
drive "$work/check" menu "Load Bitmap" file-dialog Open "$(windows_path "$maps/stray colours.bmp")" \
  menu "Check Map" read "Check Map" close "Check Map" Close
# Each colour painted, with the number of its sampled pixels and the first of them.
lists_colour() {
  grep -qE "^ +$1 +$2 pixels?, .*\($3\)\$" "$work/check" ||
    { sed 's/^/    /' "$work/check"; fail "the Check Map report does not list $1 ($2 sampled, the first at ($3))"; }
}
lists_colour '#FF00FF' 1 '10, 20'
lists_colour '#123456' 2 '40, 41'
# Every line of the command line's report, in its order (the window may say more).
native_in check "stray colours.bmp" --edition last >"$work/check-native" || true
if diff "$work/check-native" "$work/check" | grep '^<' >"$work/check-missing"; then
  head -20 "$work/check-missing"
  fail "the Check Map report lacks these lines of tilewerk check --edition last"
fi
echo "accept-window: check: Check Map lists the stray colours and says what tilewerk check --edition last says"

if [ "$have_samples" -eq 0 ]; then
  echo "accept-window: no real game files at ${samples:-(none given)}: the drop, export and generate legs are left out"
else
  # ---- Export Map as Bitmap... ----

  leg=export
  stem=${scenario%.biq}
  drive "$work/export-offered" menu "Load BIC File" file-dialog Open "$(windows_path "$maps/$scenario")" \
    menu "Export Map as Bitmap..." offered "Export Map as Bitmap"
  has_line "$work/export-offered" "$stem.bmp" "the name offered"
  drive "$work/export-box" file-dialog "Export Map as Bitmap" - read Tilewerk close Tilewerk OK
  native_in export "$scenario" -o "$stem.bmp" --features "$stem-features.bmp" >"$work/export-native" ||
    fail "the native tool cannot export $scenario"
  same_bytes "$maps/$stem.bmp" "$work/native/$stem.bmp"
  same_bytes "$maps/$stem-features.bmp" "$work/native/$stem-features.bmp"
  echo "accept-window: export: Export Map as Bitmap... wrote the bytes of tilewerk export --features"

  # ---- Generate Map As... ----

  leg=generate
  written="$stem (Tilewerk).biq"
  drive "$work/generate-offered" menu "Generate Map As..." offered "Generate Map As"
  has_line "$work/generate-offered" "$written" "the name offered"
  drive "$work/options" file-dialog "Generate Map As" - read "Scenario Options"
  # What the dialog offers is the scenario's own: its world size, wrap, polar ice, and its
  # features from itself.
  info=$(native_in info "$scenario" --json) || fail "the native tool cannot read $scenario"
  sizes=(Tiny Small Standard Large Huge)
  world_size=$(grep -o '"worldSize":[0-9]*' <<<"$info" | cut -d: -f2)
  tick() { grep -q "\"$1\":true" <<<"$info" && echo x || echo ' '; }
  has_line "$work/options" "World size: ${sizes[$world_size]}" "the options offered"
  has_line "$work/options" "[$(tick wrapX)] Wrap east to west" "the options offered"
  has_line "$work/options" "[$(tick polarIce)] Polar ice" "the options offered"
  has_line "$work/options" "Features from: $(windows_path "$maps/$scenario")" "the options offered"
  drive "$work/summary" close "Scenario Options" Enter read "Scenario Written"
  drive "$work/details" press "Scenario Written" Details read Details close Details Close
  drive /dev/null close "Scenario Written" OK

  [ -f "$maps/$written" ] || fail "$written was not written"
  cp "$maps/$written" "$work/native/written.biq"
  written_info=$(native_in info written.biq --json) || fail "the native tool cannot read $written"
  for field in edition width height worldSize wrapX wrapY polarIce; do
    was=$(grep -o "\"$field\":[^,]*" <<<"$info")
    now=$(grep -o "\"$field\":[^,]*" <<<"$written_info")
    [ "$was" = "$now" ] || fail "$written has $now, $scenario $was"
  done
  native_in export written.biq -o written.bmp --features written-features.bmp >"$work/written-export" ||
    fail "the native tool cannot export $written"
  same_bytes "$work/native/written.bmp" "$work/native/$stem.bmp"  # the terrain, as the file has it
  resources_and_starts "$work/native/$stem-features.bmp" >"$work/features-native"
  resources_and_starts "$work/native/written-features.bmp" >"$work/features-written"
  [ -s "$work/features-native" ] || fail "no resources or start locations in $scenario to compare"
  diff "$work/features-native" "$work/features-written" >"$work/features-diff" ||
    { head -10 "$work/features-diff"; fail "$written does not keep the resources and start locations of $scenario (tile, what)"; }
  resources=$(grep -c resource "$work/features-native")
  starts=$(grep -c start "$work/features-native")
  # As measured on the file's bytes: resources on 188 tiles, 8 start locations.
  [ "$resources.$starts" = 188.8 ] ||
    fail "the native export of $scenario shows $resources resources and $starts start locations, not 188 and 8"
  # The summary says it in convert's words: "Features: 188 resources, 8 start locations ...".
  counted="Features: $resources resources, $starts start locations"
  grep -qE "^$counted([^0-9]|\$)" "$work/summary" ||
    { sed 's/^/    /' "$work/summary"; fail "the summary does not say \"$counted\""; }
  # "Details" is the check of the map on show with the options chosen: its features painted
  # from the file itself, which native check reads from the file's export and its features
  # layer, with the file's world. The line that names where the features come from names
  # the scenario in the window and the layer here, so it is left out of the comparison, and
  # so is the file a warning names.
  native_in check "$stem.bmp" --edition last --like "$scenario" --features "$stem-features.bmp" \
    >"$work/details-native" || true
  # A warning names the map it is about: the scenario in the window, its export here.
  same_words() { tail -n +2 "$1" | grep -v '^Features convert would write' | sed -E 's/^(tilewerk: warning: )[^:]*: /\1MAP: /'; }
  diff <(same_words "$work/details-native") <(same_words "$work/details") >"$work/details-diff" ||
    { head -20 "$work/details-diff"; fail "Details is not the report of tilewerk check --edition last"; }
  echo "accept-window: generate: Generate Map As... wrote a scenario with the file's world, terrain," \
    "$resources resources and $starts start locations"
fi

# ---- Exit ----

leg=exit
drive /dev/null menu Exit
for _ in $(seq 1 200); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program did not end after \"Exit\""
status=0
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status, not 0"
echo "accept-window: Exit ended the program with 0 (the run took ${SECONDS} s)"
