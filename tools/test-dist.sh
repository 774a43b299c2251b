#!/usr/bin/env bash
# Tries the Windows package as a new user would: unzips it into an empty folder, starts
# Tilewerk.exe from there under Wine in a fresh prefix inside a virtual display, checks that
# the main window comes up without the palette warning (the palette image was found beside
# the program), and quits it with Esc, which must end it with exit code 0. Then starts it
# again and drives it through the new File items, the dialogs and a dropped file, judging
# what it shows and writes against the native command line (tools/accept-window.sh, with
# the driver program WINDOW_DRIVER, which is not in the package). Then runs the package's
# console program, tilewerk-cli.exe, beside the native command line on the same inputs and
# compares what they write (tools/compare-console.sh).
# Usage: tools/test-dist.sh build/dist/Tilewerk-<version>-win32.zip build/native/tilewerk \
#          build/win32-release/tilewerk_window_driver.exe
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: $0 PACKAGE.zip NATIVE_TILEWERK WINDOW_DRIVER" >&2
  exit 2
fi
zip=$(realpath "$1")
native=$(realpath "$2")
driver=$(realpath "$3")
tools=$(cd "$(dirname "$0")" && pwd)
if [ "${4:-}" != --inside ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$zip" "$native" "$driver" --inside
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tilewerk-dist-test.XXXXXX")
export WINEPREFIX="$scratch/prefix"
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
export WINEDEBUG=-all WINEARCH=win32 WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

mkdir "$scratch/unpacked"
cd "$scratch/unpacked"
unzip -q "$zip"
for f in Tilewerk.exe tilewerk-cli.exe "Tilewerk Palette.bmp" README.txt LICENSE.txt island-100.bmp archipelago-60.bmp; do
  [ -f "$f" ] || { echo "test-dist: $f is not in the package"; exit 1; }
done
wineboot -i >/dev/null 2>&1
wineserver -w

wine ./Tilewerk.exe >/dev/null 2>&1 &
program=$!
# The palette warning (a box captioned "Tilewerk") would come up before the main window
# ("Map") shows; the main window alone means the palette was found.
window=""
for _ in $(seq 1 120); do
  if xdotool search --onlyvisible --name '^Tilewerk$' >/dev/null 2>&1; then
    echo "test-dist: the palette warning came up: the program did not find its palette"
    exit 1
  fi
  window=$(xdotool search --onlyvisible --name '^Map$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || { echo "test-dist: the main window did not come up"; exit 1; }
sleep 1
if xdotool search --onlyvisible --name '^Tilewerk$' >/dev/null 2>&1; then
  echo "test-dist: the palette warning came up: the program did not find its palette"
  exit 1
fi
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key --clearmodifiers Escape
status=0
for _ in $(seq 1 40); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.5
done
if kill -0 "$program" 2>/dev/null; then
  echo "test-dist: Esc did not end the program"
  exit 1
fi
wait "$program" || status=$?
if [ "$status" -ne 0 ]; then
  echo "test-dist: the program ended with exit code $status, not 0"
  exit 1
fi
echo "test-dist: $(basename "$zip") unpacks and runs: no palette warning, Esc quits with 0"

# The real game files lie beside the project, as for the other tests.
"$tools/accept-window.sh" "$driver" "$scratch/unpacked" "$native" "$tools/../../shared/samples"
"$tools/compare-console.sh" "$scratch/unpacked/tilewerk-cli.exe" "$native" "$scratch/unpacked" \
  "$tools/../../shared/samples"
