#pragma once
// The map view's drawing context: painting, tile labels and the globe draw straight
// into it. Taken once at start-up and given back at exit.
#include <windows.h>
#include "platform/window_handles_win.h"  // viewSurface

// Whitens (0, 0)-(viewWidth, viewHeight) of a drawing context, clipped to it.
void clearSurface(HDC target);
