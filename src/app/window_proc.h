#pragma once
#include <windows.h>

// Solid white: the background of the check boxes and of the map view. Made when the main
// window is created, deleted when it is destroyed.
extern HBRUSH whiteBrush;

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
