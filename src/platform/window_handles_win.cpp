/*
 * Defines the shared window handles, all null until start-up sets them.
 */
#include "platform/window_handles_win.h"

HWND mainWindow = nullptr;
HWND mapView = nullptr;
HWND playerSelector = nullptr;
HWND showUnitsBox = nullptr;
HWND showCitiesBox = nullptr;
HDC viewSurface = nullptr;
