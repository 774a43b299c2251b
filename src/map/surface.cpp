/*
 * Keeps the terrain and display pixel buffers and the operations that size, fill, copy and read
 * them. A pixel's index is its row times the width plus its column, so the pixel count must match
 * width times height; resizing and adopting change the three together. createSurfaces gives both
 * buffers a first size, and releaseSurfaces empties them.
 */
#include "map/surface.h"
#include <algorithm>
#include <new>
#include "map/view_state.h"
#include "platform/platform.h"

Surface terrainSurface;
Surface displaySurface;

namespace {

bool inside(const Surface& s, int64_t x, int64_t y) {
    return x >= 0 && y >= 0 && x < s.width && y < s.height;
}

size_t indexOf(const Surface& s, int64_t x, int64_t y) {
    return size_t(y) * size_t(s.width) + size_t(x);
}

}  // namespace

void createSurfaces() {
    for (Surface* s : {&displaySurface, &terrainSurface}) {
        // Resizing leaves the single pixel at 0; the clear after it makes it white if the view is
        // at least 1 x 1.
        resizeSurface(*s, 1, 1);
        clearSurface(*s);
    }
}

// Whitens only the top-left part that the view covers; pixels beyond viewWidth or viewHeight keep
// their colours.
void clearSurface(Surface& target) {
    const int32_t right = std::clamp<int32_t>(viewWidth, 0, target.width);
    const int32_t bottom = std::clamp<int32_t>(viewHeight, 0, target.height);
    for (int32_t y = 0; y < bottom; ++y) {
        std::fill_n(target.pixels.begin() + ptrdiff_t(indexOf(target, 0, y)), right, whiteColour);
    }
}

void resizeSurface(Surface& target, int64_t width, int64_t height) {
    if (!isSensibleImageSize(width, height)) return;
    try {
        // The new buffer is built before the old one is swapped out, so a failed allocation leaves
        // pixels and size as they were. Old content is not carried over: every pixel starts at 0.
        std::vector<ColourRef> blank(size_t(width) * size_t(height), 0);
        target.pixels.swap(blank);
    } catch (const std::bad_alloc&) {
        return;
    }
    target.width = int32_t(width);
    target.height = int32_t(height);
}

void adoptSurfaceImage(Surface& target, Image&& image) {
    if (!isSensibleImageSize(image.width, image.height)) return;
    // A refused image leaves the target unchanged, and its pixels are not moved from.
    if (image.pixels.size() != size_t(image.width) * size_t(image.height)) return;
    target.width = image.width;
    target.height = image.height;
    target.pixels = std::move(image.pixels);
}

void copyTerrainToDisplay(int64_t width, int64_t height) {
    // Clipped to both surfaces, since their widths may differ: asked for 500 columns with 400 in
    // the terrain and 300 in the display, it copies 300.
    const int64_t w = std::min<int64_t>({width, terrainSurface.width, displaySurface.width});
    const int64_t h = std::min<int64_t>({height, terrainSurface.height, displaySurface.height});
    if (w <= 0 || h <= 0) return;
    for (int64_t y = 0; y < h; ++y) {
        const auto from = terrainSurface.pixels.begin() + ptrdiff_t(indexOf(terrainSurface, 0, y));
        std::copy(from, from + w, displaySurface.pixels.begin() + ptrdiff_t(indexOf(displaySurface, 0, y)));
    }
}

SurfaceSize surfaceSize(const Surface& surface) {
    return {surface.width, surface.height};
}

ColourRef getSurfacePixel(const Surface& surface, int64_t x, int64_t y) {
    return inside(surface, x, y) ? surface.pixels[indexOf(surface, x, y)] : invalidColour;
}

void setSurfacePixel(Surface& surface, int64_t x, int64_t y, ColourRef colour) {
    if (inside(surface, x, y)) surface.pixels[indexOf(surface, x, y)] = colour;
}

void requestRepaint() {
    platform::requestRepaint();
}

void releaseSurfaces() {
    terrainSurface = Surface{};
    displaySurface = Surface{};
    platform::releaseViewSurface();
}
