#pragma once
// The tool's frame: the main window, its side panel of controls and the map view.
#include <windows.h>

extern HINSTANCE appInstance;
extern char windowTitle[100];      // string 103, "Map"
extern char windowClassName[100];  // string 109, "MAP"

extern HWND mainWindow;
extern HWND mapView;         // static control the map is drawn on; its context is viewSurface
extern HWND playerSelector;  // drop-down list of player numbers
extern HWND showUnitsBox;
extern HWND showCitiesBox;

// The main window class; the result is not used, as a failure shows when the window
// cannot be created.
void registerMainClass(HINSTANCE instance);
// Creates the main window and its children, takes the map view's drawing context, loads
// the palette, makes the surfaces and shows the window. 1 when the window exists.
int createMainWindow(HINSTANCE instance, int showCommand);
