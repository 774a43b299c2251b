// Keys and the left mouse button over the main window (input.h).
#include "app/input.h"
#include "app/main_window.h"
#include "map/surface.h"
#include "map/view_state.h"
#include "platform/platform.h"
#include "preview/globe.h"
#include "preview/labels.h"

TileLabeller unitLabeller = labelUnits;
TileLabeller cityLabeller = labelCity;

namespace {

void turnGlobe(double degrees) {
    // Formed in double precision and kept as a float, as the globe reads it.
    globeAngle = static_cast<float>(static_cast<double>(globeAngle) + degrees);
    requestRepaint();
}

// The map view takes no input of its own, so after the player selector or a box was used
// the keys would stay with that control (the arrows changing the player, Esc doing
// nothing) until it lost the focus. A press on the map view gives them back.
void takeKeysBackOnMapView(LPARAM clientPoint) {
    RECT view{};
    if (!mapView || !GetWindowRect(mapView, &view)) return;
    MapWindowPoints(HWND_DESKTOP, mainWindow, reinterpret_cast<POINT*>(&view), 2);
    const POINT at{static_cast<int16_t>(LOWORD(clientPoint)), static_cast<int16_t>(HIWORD(clientPoint))};
    if (PtInRect(&view, at) && GetFocus() != mainWindow) SetFocus(mainWindow);
}

}  // namespace

void applyKeyRule(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_ESCAPE:
        // Nothing is destroyed first: the process ends with the loop.
        PostQuitMessage(0);
        break;
    case VK_LEFT:
        turnGlobe(1.0);
        break;
    case VK_RIGHT:
        turnGlobe(-1.0);
        break;
    default:
        break;
    }
}

MapPosition mapPositionAt(LPARAM clientPoint) {
    // Signed: a press left of or above the client area (captured) has negative coordinates.
    const int32_t x = static_cast<int16_t>(LOWORD(clientPoint));
    const int32_t y = static_cast<int16_t>(HIWORD(clientPoint));
    // At offset 0 (a map that fits) exactly the flat view's rule.
    return {(x - 200 + scrollX) / zoomFactor, (y + scrollY) / zoomFactor};
}

void applyClickRule(WPARAM buttons, LPARAM clientPoint) {
    takeKeysBackOnMapView(clientPoint);
    if (buttons != MK_LBUTTON) return;
    const MapPosition at = mapPositionAt(clientPoint);
    if (platform::isShowUnitsTicked()) unitLabeller(at.x, at.y);
    if (platform::isShowCitiesTicked()) cityLabeller(at.x, at.y);
}

void applyReleaseRule() {
    if (labelShown == 1) requestRepaint();
    labelShown = 0;
}
