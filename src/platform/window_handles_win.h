#pragma once
// The handles of the window that the platform services and the globe draw through. The
// shell (app/) makes them at start-up and sets them here; the layers below it read them
// without knowing the shell.
#include <windows.h>

inline HWND mainWindow = nullptr;
inline HWND mapView = nullptr;         // static control the map is drawn on; its context is viewSurface
inline HWND playerSelector = nullptr;  // drop-down list of player numbers
inline HWND showUnitsBox = nullptr;
inline HWND showCitiesBox = nullptr;
inline HWND showFeaturesBox = nullptr;  // "Show Features", under "Show Cities"

// The map view's drawing context: painting, tile labels and the flat previews draw
// straight into it. Taken once at start-up and given back at exit.
inline HDC viewSurface = nullptr;
