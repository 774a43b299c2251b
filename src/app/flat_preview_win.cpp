#include <vector>
#include "app/paint.h"
#include "map/surface.h"

void stretchDisplaySurface(HDC target, int x, int y, int width, int height) {
    const SurfaceSize size = surfaceSize(displaySurface);
    if (!target || size.width <= 0 || size.height <= 0) return;
    // A 32-bit DIB keeps each pixel as 0x00RRGGBB; the surface holds colour references.
    std::vector<uint32_t> bits(displaySurface.pixels.size());
    for (size_t i = 0; i < bits.size(); ++i) bits[i] = xrgbOf(displaySurface.pixels[i]);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = -size.height;  // rows from the top, as the surface keeps them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(target, x, y, width, height, 0, 0, size.width, size.height, bits.data(), &info, DIB_RGB_COLORS,
                  SRCCOPY);
}
