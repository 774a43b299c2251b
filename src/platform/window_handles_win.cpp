/*
 * Gives the shared window handles and the drawing context their null start.
 */
#include "platform/window_handles_win.h"

HWND mainWindow = nullptr;
HWND mapView = nullptr;
HWND playerSelector = nullptr;
HWND showUnitsBox = nullptr;
HWND showCitiesBox = nullptr;
HWND showFeaturesBox = nullptr;
HDC viewSurface = nullptr;
