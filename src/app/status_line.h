#pragma once
// The side panel's status line: the tile under the mouse on the Standard view, in the words
// of app/tile_status.h, and nothing while the mouse is elsewhere.
#include <windows.h>

extern HWND tileStatusLine;

// WM_MOUSEMOVE over the main window (the map view lets the mouse through to it).
void showTileStatusAt(LPARAM clientPoint);
// WM_MOUSELEAVE, a new map, a new zoom: the line says nothing until the mouse moves again.
void clearTileStatus();
