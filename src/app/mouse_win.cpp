/*
 * Labels the map position under a left press, as far as the two check boxes allow; the release
 * then asks for a repaint only if labelShown is 1.
 */
#include "app/input.h"
#include "map/repaint.h"
#include "map/view_state.h"
#include "platform/platform.h"
#include "preview/labels.h"

TileLabeller unitLabeller = labelUnits;
TileLabeller cityLabeller = labelCity;

MapPosition mapPositionAt(LPARAM clientPoint) {
    // Signed: a press left of or above the client area (captured) has negative coordinates.
    const int32_t x = static_cast<int16_t>(LOWORD(clientPoint));
    const int32_t y = static_cast<int16_t>(HIWORD(clientPoint));
    // At zoom 2, client point (260, 31) gives map position (30, 15).
    return {(x - 200) / zoomFactor, y / zoomFactor};
}

void applyClickRule(WPARAM buttons, LPARAM clientPoint) {
    // An exact comparison: with Shift, Ctrl or a second button held nothing is labelled.
    if (buttons != MK_LBUTTON) return;
    const MapPosition at = mapPositionAt(clientPoint);
    if (platform::isShowUnitsTicked()) unitLabeller(at.x, at.y);
    if (platform::isShowCitiesTicked()) cityLabeller(at.x, at.y);
}

void applyReleaseRule() {
    if (labelShown == 1) requestRepaint();
    labelShown = 0;
}
