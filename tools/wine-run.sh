#!/bin/sh
# Runs a Windows program under Wine, inside a virtual X display, with a Wine prefix of
# the build tree's own so that nothing of the user's Wine setup is touched.
# Used by CTest as the emulator of the win32 build.
here=$(cd "$(dirname "$0")/.." && pwd)
# Always the build tree's own prefix, even when the user has set WINEPREFIX for their own
# Wine programs: nothing we run here writes into theirs.
export WINEPREFIX="$here/build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win32
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # Two suites starting at once would both try to create the prefix; one does it.
  ( flock 9; [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1; wineserver -w ) 9>"$WINEPREFIX.lock"
fi
# Our test and screenshot programs' windows are left unmanaged: in Xvfb there is no window
# manager, and Wine would wait two seconds for one at every window it takes down. Wine
# then draws their frames itself, as Windows does. Tilewerk.exe itself stays managed.
unmanaged="$WINEPREFIX/.tilewerk-unmanaged"
if [ ! -f "$unmanaged" ]; then
  ( flock 9
    if [ ! -f "$unmanaged" ]; then
      for program in tilewerk_gui_tests.exe tilewerk_screenshots.exe; do
        wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$program\\X11 Driver" /v Managed /d N /f >/dev/null 2>&1
      done
      touch "$unmanaged"
    fi ) 9>"$WINEPREFIX.lock"
fi
if [ -n "${TILEWERK_DISPLAY:-}" ]; then
  DISPLAY=$TILEWERK_DISPLAY exec wine "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" wine "$@"
