#pragma once
// The tool's frame: the main window, its side panel of controls and the map view.
#include <windows.h>
#include "platform/window_handles_win.h"

extern HINSTANCE appInstance;
extern char windowTitle[100];      // string 103, "Map"
extern char windowClassName[100];  // string 109, "MAP"
// mainWindow, mapView, playerSelector, showUnitsBox and showCitiesBox: see
// platform/window_handles_win.h, where the layers below the shell read them.

// The main window class; the result is not used, as a failure shows when the window
// cannot be created.
void registerMainClass(HINSTANCE instance);
// Creates the main window and its children, takes the map view's drawing context, loads
// the palette, makes the surfaces and shows the window. 1 when the window exists.
int createMainWindow(HINSTANCE instance, int showCommand);
