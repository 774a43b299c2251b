/*
 * Turns a mouse position over the main window into the panel's status text. showTileStatusAt asks
 * Windows for a single leave notice, and clearTileStatus drops the flag so that the next move asks
 * again. Both write through showText, which does nothing without a control.
 */
#include "app/status_line.h"
#include <string>
#include "app/input.h"
#include "app/scrolling.h"
#include "app/tile_status.h"
#include "map/loaded_game_map.h"
#include "map/surface.h"
#include "map/view_state.h"
#include "platform/window_handles_win.h"

HWND tileStatusLine = nullptr;

namespace {

bool leaveTracked = false;

void showText(const std::string& text) {
    if (!tileStatusLine) return;
    char shown[1024] = "";
    GetWindowTextA(tileStatusLine, shown, sizeof shown);
    // Only a change is drawn: the mouse moves within a tile far more often than across one.
    if (text != shown) SetWindowTextA(tileStatusLine, text.c_str());
}

}  // namespace

void showTileStatusAt(LPARAM clientPoint) {
    if (!leaveTracked && mainWindow) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, mainWindow, 0};
        // A refused request leaves the flag false, and the next move tries again.
        leaveTracked = TrackMouseEvent(&track) != 0;
    }
    // The casts keep the sign: an x of -5 would otherwise read as 65531.
    const int32_t x = static_cast<int16_t>(LOWORD(clientPoint)) - 200, y = static_cast<int16_t>(HIWORD(clientPoint));
    const ScrollLayout& layout = currentScrollLayout();
    if (previewMode != previewStandard || x < 0 || y < 0 || x >= layout.pageWidth || y >= layout.pageHeight) {
        return showText("");
    }
    const MapPosition at = mapPositionAt(clientPoint);
    showText(tileStatusText(terrainSurface, loadedGameMap ? &*loadedGameMap : nullptr, at.x, at.y));
}

void clearTileStatus() {
    leaveTracked = false;
    showText("");
}
