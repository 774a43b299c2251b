#pragma once
// The main window's painting: the panel caption, then the globe or the flat preview, drawn
// straight into the map view's drawing context, viewSurface (platform/window_handles_win.h;
// the globe draws on a window of its own over the map view). The context is taken once at
// start-up and given back at exit.
#include <windows.h>
#include <optional>
#include <vector>
#include "report/check_report.h"
#include "platform/window_handles_win.h"  // viewSurface

// The paint sequence of WM_PAINT.
void paintMainWindow(HWND window);

// The tiles "Check Map" found (stray colours, repairs), shown inverted on the Standard flat
// view from the check until the next load.
extern std::vector<CheckedTile> checkMarks;
// The tile of the "Check Map" report line clicked last, framed on the Standard view until
// the next load.
extern std::optional<CheckedTile> reportedTile;

// Stretches the whole display surface into the rectangle of a drawing context, with the
// context's own stretch mode.
void stretchDisplaySurface(HDC target, int x, int y, int width, int height);

// Whitens (0, 0)-(viewWidth, viewHeight) of a drawing context, clipped to it.
void clearSurface(HDC target);
