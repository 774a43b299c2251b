#include "app/paint.h"
#include <algorithm>
#include <new>
#include <vector>
#include "app/file_commands.h"
#include "app/gdi_handles.h"
#include "app/map_scroll.h"
#include "app/scrolling.h"
#include "image/colour.h"
#include "map/surface.h"
#include "map/view_state.h"
#include "preview/featured_view.h"
#include "preview/globe.h"

std::vector<CheckedTile> checkMarks;
std::optional<CheckedTile> reportedTile;

namespace {

// The "CIV III" preview: a fixed box of the map view, whatever the map's size.
constexpr int civBoxLeft = 44, civBoxTop = 89, civBoxWidth = 228, civBoxHeight = 104;

// Each tile's pair of pixels inverted at the zoom: a mark that shows on every terrain colour
// and keeps the tile's own colour readable under it. Only the marks in sight are drawn, so
// that a map of many marks costs what shows of it.
void paintCheckMarks(const MapPart& part) {
    for (const CheckedTile& tile : checkMarks) {
        if (tile.y < part.y || tile.y >= part.y + part.height || tile.x + 1 < part.x || tile.x >= part.x + part.width) {
            continue;
        }
        PatBlt(viewSurface, tile.x * zoomFactor - scrollX, tile.y * zoomFactor - scrollY, 2 * zoomFactor, zoomFactor,
               DSTINVERT);
    }
}

// A frame of inverted pixels around the tile, three pixels clear of it: it shows on every
// colour, at x1 too, where the tile is two pixels, and beside an inverted check mark.
void paintReportedTile() {
    if (!reportedTile) return;
    constexpr int gap = 3, thickness = 2;
    const int left = reportedTile->x * zoomFactor - scrollX - gap - thickness;
    const int top = reportedTile->y * zoomFactor - scrollY - gap - thickness;
    const int width = 2 * zoomFactor + 2 * (gap + thickness), height = zoomFactor + 2 * (gap + thickness);
    PatBlt(viewSurface, left, top, width, thickness, DSTINVERT);
    PatBlt(viewSurface, left, top + height - thickness, width, thickness, DSTINVERT);
    PatBlt(viewSurface, left, top + thickness, thickness, height - 2 * thickness, DSTINVERT);
    PatBlt(viewSurface, left + width - thickness, top + thickness, thickness, height - 2 * thickness, DSTINVERT);
}

// Hands the system pixels of bitsWidth x bitsHeight as a 32-bit top-down device-independent
// bitmap holds them (0x00RRGGBB, rows from the top), stretched into a rectangle.
void stretchBits(HDC target, int x, int y, int width, int height, const std::vector<uint32_t>& bits, int32_t bitsWidth,
                 int32_t bitsHeight) {
    if (!target || bitsWidth <= 0 || bitsHeight <= 0 || bits.size() != size_t(bitsWidth) * size_t(bitsHeight)) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitsWidth;
    info.bmiHeader.biHeight = -bitsHeight;  // rows from the top, as the surface keeps them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(target, x, y, width, height, 0, 0, bitsWidth, bitsHeight, bits.data(), &info, DIB_RGB_COLORS,
                  SRCCOPY);
}

// Hands the system the pixels of part of the display surface, stretched into a rectangle.
void stretchDisplayPart(HDC target, const MapPart& part, int x, int y, int width, int height) {
    if (!target || part.width <= 0 || part.height <= 0) return;
    std::vector<uint32_t> bits;
    packMapPart(displaySurface, part, bits);
    stretchBits(target, x, y, width, height, bits, part.width, part.height);
}

bool isShowFeaturesTicked() {
    return showFeaturesBox && SendMessageA(showFeaturesBox, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The part of the map in sight with the features' marks over it, built as pixels of its own
// and handed over whole; the view's pixel (originX, originY) (the scroll offset) is at its
// top-left corner, and it fills at most the page the bars leave. Kept from paint to paint,
// so that its memory is had once. False, with nothing drawn, where the memory for the part
// is not there.
bool paintFeaturedView(const LastEditionScenario& map, int32_t originX, int32_t originY, int32_t pageWidth,
                       int32_t pageHeight) {
    static Image part;
    static std::vector<uint32_t> bits;
    const SurfaceSize size = surfaceSize(displaySurface);
    const int32_t width = int32_t(std::clamp<int64_t>(int64_t(size.width) * zoomFactor - originX, 0, pageWidth));
    const int32_t height = int32_t(std::clamp<int64_t>(int64_t(size.height) * zoomFactor - originY, 0, pageHeight));
    try {
        drawFeaturedView(part, displaySurface, map, zoomFactor, originX, originY, width, height);
        bits.resize(part.pixels.size());
    } catch (const std::bad_alloc&) {
        part = Image{};
        bits = {};
        return false;
    }
    for (size_t i = 0; i < bits.size(); ++i) bits[i] = xrgbOf(part.pixels[i]);
    stretchBits(viewSurface, 0, 0, part.width, part.height, bits, part.width, part.height);
    return true;
}

// The Standard view: what is in sight of the map at the zoom, scrolled, with the features'
// marks while "Show Features" is ticked, and the marks of a check, all within the part of
// the view the bars leave.
void paintStandardView() {
    const SurfaceSize size = surfaceSize(displaySurface);
    const ScrollLayout& layout = currentScrollLayout();
    const MapPart part =
        visibleMapPart(size.width, size.height, zoomFactor, scrollX, scrollY, layout.pageWidth, layout.pageHeight);
    const int saved = SaveDC(viewSurface);
    IntersectClipRect(viewSurface, 0, 0, layout.pageWidth, layout.pageHeight);
    const LastEditionScenario* features = isShowFeaturesTicked() ? featuresOnShow() : nullptr;
    if (!features || !paintFeaturedView(*features, scrollX, scrollY, layout.pageWidth, layout.pageHeight)) {
        stretchDisplayPart(viewSurface, part, part.viewX, part.viewY, part.width * zoomFactor, part.height * zoomFactor);
    }
    paintCheckMarks(part);
    paintReportedTile();
    RestoreDC(viewSurface, saved);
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
    // Whatever changed since (a load, the zoom, the preview), the bars fit it before drawing.
    fitScrollBars();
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
    MapPart whole;
    whole.width = size.width;
    whole.height = size.height;
    stretchDisplayPart(target, whole, x, y, width, height);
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
