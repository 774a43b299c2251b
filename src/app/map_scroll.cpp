/*
 * Does the scrolling arithmetic from its arguments alone, keeping nothing between calls. The
 * layout gives the page and the largest offsets, and clampedOffset brings a wanted 64-bit offset
 * within them. Page and offsets then pick the map pixels in sight, which packMapPart turns into
 * 32-bit colours.
 */
#include "app/map_scroll.h"
#include <algorithm>

ScrollLayout scrollLayoutFor(int32_t mapWidth, int32_t mapHeight, int32_t zoom, int32_t viewWidth,
                             int32_t viewHeight, int32_t barWidth, int32_t barHeight) {
    const int64_t width = int64_t(std::max(mapWidth, 0)) * zoom, height = int64_t(std::max(mapHeight, 0)) * zoom;
    ScrollLayout layout;
    // A bar that takes room from the page may make the other one needed; a bar is never
    // taken away again, so three rounds settle it.
    for (int round = 0; round < 3; ++round) {
        // Say the view is 100 x 100, the bars are 10 thick and the map is 95 x 120 at zoom 1:
        // round one shows only the vertical bar, round two finds 95 wider than the remaining 90
        // and shows both.
        layout.pageWidth = std::max(0, viewWidth - (layout.vertical ? barWidth : 0));
        layout.pageHeight = std::max(0, viewHeight - (layout.horizontal ? barHeight : 0));
        layout.horizontal = width > layout.pageWidth;
        layout.vertical = height > layout.pageHeight;
    }
    layout.pageWidth = std::max(0, viewWidth - (layout.vertical ? barWidth : 0));
    layout.pageHeight = std::max(0, viewHeight - (layout.horizontal ? barHeight : 0));
    layout.maxX = layout.horizontal ? int32_t(std::min<int64_t>(width - layout.pageWidth, INT32_MAX)) : 0;
    layout.maxY = layout.vertical ? int32_t(std::min<int64_t>(height - layout.pageHeight, INT32_MAX)) : 0;
    return layout;
}

int32_t clampedOffset(int64_t offset, int32_t max) {
    // A negative max counts as 0, as std::clamp needs its bounds in order.
    return int32_t(std::clamp<int64_t>(offset, 0, std::max(max, 0)));
}

int64_t rescaledOffset(int32_t offset, int32_t oldZoom, int32_t newZoom) {
    if (oldZoom <= 0) return 0;
    // Multiplied first to keep the fraction: 51 from zoom 2 to 3 gives 76, where dividing first
    // would give 75.
    return int64_t(offset) * newZoom / oldZoom;
}

int64_t centringOffset(int64_t at, int32_t page) {
    return at - page / 2;
}

namespace {

// The map pixels from the first one that reaches into 0 ... page - 1 to the last, in one
// direction.
void partInOneDirection(int32_t side, int32_t zoom, int32_t scroll, int32_t page, int32_t& first, int32_t& count,
                        int32_t& viewAt) {
    first = 0;
    count = 0;
    viewAt = 0;
    if (side <= 0 || zoom <= 0 || page <= 0) return;
    const int64_t from = std::max<int64_t>(0, scroll / zoom);
    // Rounded up, so a pixel showing only in part counts: zoom 4, scroll 6 and page 10 give from 1
    // and to 19 / 4 = 4, so pixels 1 to 3, with viewAt 4 - 6 = -2.
    const int64_t to = std::min<int64_t>(side, (int64_t(scroll) + page + zoom - 1) / zoom);
    if (to <= from) return;
    first = int32_t(from);
    count = int32_t(to - from);
    viewAt = int32_t(from * zoom - scroll);
}

}  // namespace

MapPart visibleMapPart(int32_t mapWidth, int32_t mapHeight, int32_t zoom, int32_t scrollX, int32_t scrollY,
                       int32_t pageWidth, int32_t pageHeight) {
    MapPart part;
    partInOneDirection(mapWidth, zoom, scrollX, pageWidth, part.x, part.width, part.viewX);
    partInOneDirection(mapHeight, zoom, scrollY, pageHeight, part.y, part.height, part.viewY);
    if (part.width == 0 || part.height == 0) return MapPart{};
    return part;
}

void packMapPart(const Surface& surface, const MapPart& part, std::vector<uint32_t>& bits) {
    // Emptied first, so a refused part leaves no pixels from an earlier call.
    bits.clear();
    if (part.width <= 0 || part.height <= 0 || part.x < 0 || part.y < 0 ||
        int64_t(part.x) + part.width > surface.width || int64_t(part.y) + part.height > surface.height ||
        surface.pixels.size() != size_t(surface.width) * size_t(surface.height)) {
        return;
    }
    bits.resize(size_t(part.width) * size_t(part.height));
    uint32_t* out = bits.data();
    for (int32_t row = part.y; row < part.y + part.height; ++row) {
        const ColourRef* from = surface.pixels.data() + size_t(row) * size_t(surface.width) + size_t(part.x);
        for (int32_t k = 0; k < part.width; ++k) *out++ = xrgbOf(from[k]);
    }
}
