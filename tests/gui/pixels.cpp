#include "app/gdi_handles.h"
#include "platform/window_handles_win.h"
#include "resource.h"
#include "window_test_support.h"

namespace gui_testing {

ScrollBarCover mapScrollBarCover() {
    ScrollBarCover cover;
    for (const int id : {IDC_MAP_HORIZONTAL_SCROLL, IDC_MAP_VERTICAL_SCROLL}) {
        const HWND bar = GetDlgItem(mainWindow, id);
        RECT at{};
        if (!bar || !IsWindowVisible(bar) || !GetWindowRect(bar, &at)) continue;
        MapWindowPoints(HWND_DESKTOP, mapView, reinterpret_cast<POINT*>(&at), 2);
        cover.bars.push_back(at);
    }
    // With both, the square between their ends, which shows no map either.
    if (cover.bars.size() == 2) cover.bars.push_back({cover.bars[1].left, cover.bars[0].top, cover.bars[1].right, cover.bars[0].bottom});
    return cover;
}

bool ScrollBarCover::holds(int x, int y) const {
    const POINT p{x, y};
    for (const RECT& bar : bars) {
        if (PtInRect(&bar, p)) return true;
    }
    return false;
}

// Copies the client area out of a fresh drawing context of the window into a 32-bit
// DIB section, whose bits we can read; GetPixel on every point would do the same, slowly.
Pixels capture(HWND window) {
    Pixels pixels;
    RECT client{};
    GetClientRect(window, &client);
    pixels.width = client.right;
    pixels.height = client.bottom;
    if (pixels.width <= 0 || pixels.height <= 0) return pixels;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), pixels.width, -pixels.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const HDC source = GetDC(window);
    const HDC memory = CreateCompatibleDC(source);
    void* bits = nullptr;
    const GdiObject<HBITMAP> dib(CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    {
        const Selection inPlace(memory, dib.get());
        BitBlt(memory, 0, 0, pixels.width, pixels.height, source, 0, 0, SRCCOPY);
        GdiFlush();
        const uint32_t* rgb = static_cast<const uint32_t*>(bits);
        pixels.colours.resize(size_t(pixels.width) * size_t(pixels.height));
        for (size_t i = 0; i < pixels.colours.size(); ++i) {
            const uint32_t c = rgb[i] & 0xFFFFFFu;
            pixels.colours[i] = makeColour(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c));
        }
    }
    DeleteDC(memory);
    ReleaseDC(window, source);
    return pixels;
}

}  // namespace gui_testing
