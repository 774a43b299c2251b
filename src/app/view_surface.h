#pragma once
// The map view's drawing context: painting and tile labels draw straight into it (the
// globe draws on a window of its own over the map view). Taken once at start-up and given
// back at exit.
#include <windows.h>
#include "platform/window_handles_win.h"  // viewSurface

// Whitens (0, 0)-(viewWidth, viewHeight) of a drawing context, clipped to it.
void clearSurface(HDC target);
