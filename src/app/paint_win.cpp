#include "app/paint.h"
#include <algorithm>
#include <new>
#include <vector>
#include "app/file_commands.h"
#include "app/gdi_handles.h"
#include "image/colour.h"
#include "map/surface.h"
#include "map/view_state.h"
#include "preview/featured_view.h"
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

// Hands the system pixels of width x height (colour references, rows from the top),
// stretched into a rectangle of a drawing context with its own stretch mode.
void stretchPixels(HDC target, int x, int y, int width, int height, const std::vector<ColourRef>& pixels,
                   int32_t pixelsWidth, int32_t pixelsHeight) {
    if (!target || pixelsWidth <= 0 || pixelsHeight <= 0) return;
    // A 32-bit DIB keeps each pixel as 0x00RRGGBB; the surfaces hold colour references.
    std::vector<uint32_t> bits(pixels.size());
    for (size_t i = 0; i < bits.size(); ++i) bits[i] = xrgbOf(pixels[i]);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixelsWidth;
    info.bmiHeader.biHeight = -pixelsHeight;  // rows from the top, as the surface keeps them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(target, x, y, width, height, 0, 0, pixelsWidth, pixelsHeight, bits.data(), &info, DIB_RGB_COLORS,
                  SRCCOPY);
}

bool isShowFeaturesTicked() {
    return showFeaturesBox && SendMessageA(showFeaturesBox, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The part of the map in sight with the features' marks over it, built as pixels of its own
// and handed over whole; the view's pixel (originX, originY) is at its top-left corner (the
// offset of a scrolled view). Kept from paint to paint, so that its memory is had once.
// False, with nothing drawn, where the memory for the part is not there.
bool paintFeaturedView(const LastEditionScenario& map, int32_t originX, int32_t originY) {
    static Image part;
    const SurfaceSize size = surfaceSize(displaySurface);
    const int32_t width = int32_t(std::clamp<int64_t>(int64_t(size.width) * zoomFactor - originX, 0, viewWidth));
    const int32_t height = int32_t(std::clamp<int64_t>(int64_t(size.height) * zoomFactor - originY, 0, viewHeight));
    try {
        drawFeaturedView(part, displaySurface, map, zoomFactor, originX, originY, width, height);
    } catch (const std::bad_alloc&) {
        part = Image{};
        return false;
    }
    stretchPixels(viewSurface, 0, 0, part.width, part.height, part.pixels, part.width, part.height);
    return true;
}

// The Standard view: the map at the zoom from the view's top-left corner, with the
// features' marks while "Show Features" is ticked, and the marks of a check.
void paintStandardView() {
    const SurfaceSize size = surfaceSize(displaySurface);
    const LastEditionScenario* features = isShowFeaturesTicked() ? featuresOnShow() : nullptr;
    if (!features || !paintFeaturedView(*features, 0, 0)) {
        stretchDisplaySurface(viewSurface, 0, 0, size.width * zoomFactor, size.height * zoomFactor);
    }
    paintCheckMarks();
}

void paintFlatPreview() {
    clearSurface(viewSurface);
    // Where the "CIV III" box shrinks a map, the view's default mode (BLACKONWHITE) would
    // AND the pixels it drops into speckles of no terrain colour; whole pixels are dropped.
    SetStretchBltMode(viewSurface, COLORONCOLOR);
    if (previewMode == previewCivBox) {
        stretchDisplaySurface(viewSurface, civBoxLeft, civBoxTop, civBoxWidth, civBoxHeight);
    } else {
        paintStandardView();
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
    // A surface whose pixels do not fill it is drawn as none.
    if (displaySurface.pixels.size() != size_t(std::max(size.width, 0)) * size_t(std::max(size.height, 0))) return;
    stretchPixels(target, x, y, width, height, displaySurface.pixels, size.width, size.height);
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
