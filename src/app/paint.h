#pragma once
#include <windows.h>

// The main window's paint: the panel caption, then the globe or the flat preview.
void paintMainWindow(HWND window);

// Stretches the whole display surface into the rectangle of a drawing context, with the
// context's own stretch mode.
void stretchDisplaySurface(HDC target, int x, int y, int width, int height);
