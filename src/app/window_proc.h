#pragma once
// The main window's procedure: every message after start-up, each handled in this file's
// handlers (the command table, the view's commands, size, menu marks, teardown), or by the
// File menu's commands (file_commands.h), the painting (paint.h) and the input rules
// (input.h) it calls.
#include <windows.h>

// Solid white: the background of the check boxes and of the map view. Made when the main
// window is created, deleted when it is destroyed.
extern HBRUSH whiteBrush;

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// What the teardown releases the globe with: releaseGlobe. Tests put a recorder here to
// see what is still there at that moment.
using GlobeRelease = void (*)();
extern GlobeRelease globeRelease;
