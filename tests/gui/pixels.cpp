#include "app/gdi_handles.h"
#include "window_test_support.h"

namespace gui_testing {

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
