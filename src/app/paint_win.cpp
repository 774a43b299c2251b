#include "app/paint.h"
#include <vector>
#include "app/gdi_handles.h"
#include "image/colour.h"
#include "map/surface.h"
#include "map/view_state.h"
#include "preview/globe.h"

std::vector<CheckedTile> checkMarks;

namespace {

// The "CIV III" preview: a fixed box of the map view, whatever the map's size.
constexpr int civBoxLeft = 44, civBoxTop = 89, civBoxWidth = 228, civBoxHeight = 104;

// Each tile's pair of pixels inverted at the zoom: a mark that shows on every terrain colour
// and keeps the tile's own colour readable under it.
void paintCheckMarks() {
    for (const CheckedTile& tile : checkMarks) {
        PatBlt(viewSurface, tile.x * zoomFactor, tile.y * zoomFactor, 2 * zoomFactor, zoomFactor, DSTINVERT);
    }
}

void paintFlatPreview() {
    clearSurface(viewSurface);
    const SurfaceSize size = surfaceSize(displaySurface);
    // Where the "CIV III" box shrinks a map, the view's default mode (BLACKONWHITE) would
    // AND the pixels it drops into speckles of no terrain colour; whole pixels are dropped.
    SetStretchBltMode(viewSurface, COLORONCOLOR);
    if (previewMode == previewCivBox) {
        stretchDisplaySurface(viewSurface, civBoxLeft, civBoxTop, civBoxWidth, civBoxHeight);
    } else {
        stretchDisplaySurface(viewSurface, 0, 0, size.width * zoomFactor, size.height * zoomFactor);
        paintCheckMarks();
    }
}

}  // namespace

void paintMainWindow(HWND window) {
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    RECT caption{5, 5, 190, 20};
    DrawTextA(context, "Civilization", 12, &caption, DT_CENTER);
    // The previews draw into the view's own context, which shows at once; the paint
    // context reaches only what was invalid.
    if (previewMode == previewGlobe) {
        renderGlobe();
    } else {
        hideGlobeWindow();
        paintFlatPreview();
    }
    EndPaint(window, &paint);
}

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

void clearSurface(HDC target) {
    if (!target) return;
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, whiteColour));
    LOGBRUSH solidWhite{BS_SOLID, whiteColour, 0};
    const GdiObject<HBRUSH> brush(CreateBrushIndirect(&solidWhite));
    // The selections end before the objects are deleted: the previous pen and brush go
    // back in first.
    const Selection penInPlace(target, pen.get());
    const Selection brushInPlace(target, brush.get());
    // The one-pixel pen lies inside the fill, so exactly x < viewWidth, y < viewHeight turn white.
    Rectangle(target, 0, 0, viewWidth, viewHeight);
}
