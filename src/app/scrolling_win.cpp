#include "app/scrolling.h"
#include <algorithm>
#include "map/surface.h"
#include "map/view_state.h"
#include "platform/window_handles_win.h"

HWND horizontalScrollBar = nullptr;
HWND verticalScrollBar = nullptr;

namespace {

// A click on a bar's arrow, and a wheel step of one "line", move this many view pixels.
constexpr int32_t lineStep = 16;

ScrollLayout layout;
// What was last handed to the bars and the view's context, so that nothing is done twice.
struct Applied {
    HWND horizontalBar = nullptr, verticalBar = nullptr;  // the bars it was handed to
    bool horizontal = false, vertical = false;
    RECT horizontalAt{}, verticalAt{};
    SCROLLINFO horizontalInfo{}, verticalInfo{};
    bool clipped = false;
    RECT clipView{};
} applied;

SCROLLINFO infoOf(int32_t mapSide, int32_t page, int32_t position) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, mapSide - 1);
    info.nPage = UINT(std::max(page, 0));
    info.nPos = position;
    return info;
}

bool sameInfo(const SCROLLINFO& a, const SCROLLINFO& b) {
    return a.nMax == b.nMax && a.nPage == b.nPage && a.nPos == b.nPos;
}

bool sameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

void placeBar(HWND bar, bool shown, bool& wasShown, const RECT& at, RECT& wasAt, const SCROLLINFO& info,
              SCROLLINFO& wasInfo) {
    if (!bar) return;
    if (shown && !sameRect(at, wasAt)) {
        MoveWindow(bar, at.left, at.top, at.right - at.left, at.bottom - at.top, TRUE);
        wasAt = at;
    }
    if (shown && !sameInfo(info, wasInfo)) {
        SetScrollInfo(bar, SB_CTL, &info, TRUE);
        wasInfo = info;
    }
    if (shown != wasShown) {
        // Above the map view, which was made first.
        if (shown) SetWindowPos(bar, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ShowWindow(bar, shown ? SW_SHOWNA : SW_HIDE);
        wasShown = shown;
    }
}

// The map view draws through a context that does not leave out its siblings: without a clip,
// painting the map would paint over the bars.
void clipViewSurface() {
    const bool clip = layout.horizontal || layout.vertical;
    const RECT view{layout.pageWidth, layout.pageHeight, viewWidth, viewHeight};
    if (!viewSurface || (clip == applied.clipped && (!clip || sameRect(view, applied.clipView)))) return;
    SelectClipRgn(viewSurface, nullptr);
    if (layout.horizontal) ExcludeClipRect(viewSurface, 0, layout.pageHeight, layout.pageWidth, viewHeight);
    if (layout.vertical) ExcludeClipRect(viewSurface, layout.pageWidth, 0, viewWidth, layout.pageHeight);
    applied.clipped = clip;
    applied.clipView = view;
}

// The offsets as the bars are to show them, and the map painted anew.
void scrollTo(int64_t x, int64_t y) {
    const int32_t newX = clampedOffset(x, layout.maxX), newY = clampedOffset(y, layout.maxY);
    if (newX == scrollX && newY == scrollY) return;
    scrollX = newX;
    scrollY = newY;
    fitScrollBars();
    requestRepaint();
}

int32_t requestedPosition(HWND bar, WORD request, int32_t now, int32_t page, int32_t max) {
    switch (request) {
    case SB_LINEUP: return now - lineStep;
    case SB_LINEDOWN: return now + lineStep;
    case SB_PAGEUP: return now - std::max(page, 1);
    case SB_PAGEDOWN: return now + std::max(page, 1);
    case SB_TOP: return 0;
    case SB_BOTTOM: return max;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The 32-bit position, not the 16 bits of the message.
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        return GetScrollInfo(bar, SB_CTL, &info) ? info.nTrackPos : now;
    }
    default: return now;
    }
}

// Whether a screen point lies on the shown part of the map.
bool overShownMap(POINT screen) {
    if (!mainWindow || !ScreenToClient(mainWindow, &screen)) return false;
    const int32_t x = screen.x - 200;
    return x >= 0 && x < layout.pageWidth && screen.y >= 0 && screen.y < layout.pageHeight;
}

}  // namespace

const ScrollLayout& currentScrollLayout() { return layout; }

void fitScrollBars() {
    // New bars (a new main window) start from nothing handed to them.
    if (applied.horizontalBar != horizontalScrollBar || applied.verticalBar != verticalScrollBar) {
        applied = Applied{};
        applied.horizontalBar = horizontalScrollBar;
        applied.verticalBar = verticalScrollBar;
    }
    const SurfaceSize map = surfaceSize(displaySurface);
    const bool standard = previewMode == previewStandard;
    layout = scrollLayoutFor(standard ? map.width : 0, standard ? map.height : 0, zoomFactor, viewWidth, viewHeight,
                             GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
    scrollX = clampedOffset(scrollX, layout.maxX);
    scrollY = clampedOffset(scrollY, layout.maxY);
    const RECT horizontalAt{200, layout.pageHeight, 200 + layout.pageWidth, viewHeight};
    const RECT verticalAt{200 + layout.pageWidth, 0, 200 + viewWidth, layout.pageHeight};
    placeBar(horizontalScrollBar, layout.horizontal, applied.horizontal, horizontalAt, applied.horizontalAt,
             infoOf(map.width * zoomFactor, layout.pageWidth, scrollX), applied.horizontalInfo);
    placeBar(verticalScrollBar, layout.vertical, applied.vertical, verticalAt, applied.verticalAt,
             infoOf(map.height * zoomFactor, layout.pageHeight, scrollY), applied.verticalInfo);
    clipViewSurface();
}

bool scrollByBar(UINT message, WPARAM request, LPARAM bar) {
    const HWND from = reinterpret_cast<HWND>(bar);
    if (message == WM_HSCROLL && from == horizontalScrollBar && from) {
        scrollTo(requestedPosition(from, LOWORD(request), scrollX, layout.pageWidth, layout.maxX), scrollY);
        return true;
    }
    if (message == WM_VSCROLL && from == verticalScrollBar && from) {
        scrollTo(scrollX, requestedPosition(from, LOWORD(request), scrollY, layout.pageHeight, layout.maxY));
        return true;
    }
    return false;
}

namespace {

bool sidewaysWheel(UINT message, WPARAM wParam) {
    return message == WM_MOUSEHWHEEL || (message == WM_MOUSEWHEEL && (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT));
}

// A wheel message over the shown map while it can scroll the way the wheel turns.
bool wheelScrollsMap(UINT message, WPARAM wParam, LPARAM screenPoint) {
    const POINT at{static_cast<int16_t>(LOWORD(screenPoint)), static_cast<int16_t>(HIWORD(screenPoint))};
    if ((message != WM_MOUSEWHEEL && message != WM_MOUSEHWHEEL) || !overShownMap(at)) return false;
    return sidewaysWheel(message, wParam) ? layout.horizontal : layout.vertical;
}

}  // namespace

bool scrollByWheel(UINT message, WPARAM wParam, LPARAM screenPoint) {
    if (!wheelScrollsMap(message, wParam, screenPoint)) return false;
    const bool sideways = sidewaysWheel(message, wParam);
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    if (lines == WHEEL_PAGESCROLL) lines = 10;
    // The wheel turned away from the user (a positive delta) shows what lies above; the tilt
    // to the right shows what lies right.
    const int64_t delta = GET_WHEEL_DELTA_WPARAM(wParam);
    const int64_t step = delta * int64_t(lines) * lineStep / WHEEL_DELTA;
    if (message == WM_MOUSEHWHEEL) scrollTo(scrollX + step, scrollY);
    else if (sideways) scrollTo(scrollX - step, scrollY);
    else scrollTo(scrollX, scrollY - step);
    return true;
}

bool takeWheelForMap(const MSG& message) {
    if (message.message != WM_MOUSEWHEEL && message.message != WM_MOUSEHWHEEL) return false;
    if (!mainWindow || message.hwnd == mainWindow || !IsChild(mainWindow, message.hwnd)) return false;
    if (!wheelScrollsMap(message.message, message.wParam, message.lParam)) return false;
    // To the main window, which scrolls and names the tile now under the mouse.
    SendMessageA(mainWindow, message.message, message.wParam, message.lParam);
    return true;
}

void keepCentreForZoom(int32_t newZoom) {
    if (newZoom == zoomFactor) return;
    scrollX = clampedOffset(rescaledOffset(scrollX, zoomFactor, newZoom), INT32_MAX);
    scrollY = clampedOffset(rescaledOffset(scrollY, zoomFactor, newZoom), INT32_MAX);
}

void scrollToTile(const CheckedTile& tile) {
    fitScrollBars();
    const int64_t x = centringOffset(int64_t(tile.x) * zoomFactor + zoomFactor, layout.pageWidth);
    const int64_t y = centringOffset(int64_t(tile.y) * zoomFactor + zoomFactor / 2, layout.pageHeight);
    scrollX = clampedOffset(x, layout.maxX);
    scrollY = clampedOffset(y, layout.maxY);
    fitScrollBars();
    requestRepaint();
}
