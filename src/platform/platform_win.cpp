// The platform services on Windows: message boxes, the repaint request and the side
// panel's controls, through the window handles made at start-up.
#include <windows.h>
#include "platform/platform.h"
#include "platform/window_handles_win.h"

namespace platform {

void showInformation(WindowRef owner, const std::string& text, const std::string& caption) {
    MessageBoxA(static_cast<HWND>(owner), text.c_str(), caption.c_str(), MB_OK | MB_ICONINFORMATION);
}

void requestRepaint() {
    // One paint message although nothing is invalid: nothing is erased.
    RedrawWindow(mainWindow, nullptr, nullptr, RDW_INTERNALPAINT);
}

void releaseViewSurface() {
    if (viewSurface) ReleaseDC(mapView, viewSurface);
    viewSurface = nullptr;
}

void addPlayerItem(const std::string& text) {
    SendMessageA(playerSelector, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string selectedPlayerText() {
    char text[256] = "";
    GetWindowTextA(playerSelector, text, sizeof text);
    return text;
}

bool isShowUnitsTicked() {
    return SendMessageA(showUnitsBox, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool isShowCitiesTicked() {
    return SendMessageA(showCitiesBox, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void drawLabelText(const LabelRect& rect, const std::string& text) {
    RECT area{rect.left, rect.top, rect.right, rect.bottom};
    DrawTextA(viewSurface, text.c_str(), static_cast<int>(text.size()), &area, 0);
}

}  // namespace platform
