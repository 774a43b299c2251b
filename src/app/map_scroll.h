#pragma once
// The Standard view's scrolling: which scrollbars a map needs at a zoom, how far it can be
// scrolled, and which part of it lies in sight. Offsets are in view pixels, from the map's
// top-left corner; at offset 0 the view is exactly the unscrolled one, so a map that fits
// shows and behaves as it always did. The bars are controls of their own over the map
// view's right and bottom edges, so the part they cover shows no map.
#include <cstdint>
#include <vector>
#include "map/surface.h"

struct ScrollLayout {
    bool horizontal = false;  // the map is wider than the part of the view beside the bars
    bool vertical = false;
    int32_t pageWidth = 0;    // the view less the bars shown: what shows of the map
    int32_t pageHeight = 0;
    int32_t maxX = 0;         // the largest offsets: the map's far edge at the page's edge
    int32_t maxY = 0;
};

// A bar is shown when the map at the zoom is larger than the view, and then takes its
// thickness from the other direction, which may make that bar needed too.
ScrollLayout scrollLayoutFor(int32_t mapWidth, int32_t mapHeight, int32_t zoom, int32_t viewWidth,
                             int32_t viewHeight, int32_t barWidth, int32_t barHeight);

// An offset within 0 ... max.
int32_t clampedOffset(int64_t offset, int32_t max);
// The offset that keeps the map point at the page's top-left corner there when the zoom
// changes: an unscrolled view stays unscrolled, as a map that fits always was.
int64_t rescaledOffset(int32_t offset, int32_t oldZoom, int32_t newZoom);
// The offset that puts the view pixel `at` in the page's middle.
int64_t centringOffset(int64_t at, int32_t page);

// The map pixels in sight: columns x ... x + width - 1, rows y ... y + height - 1, drawn with
// their top-left corner at view pixel (viewX, viewY). Empty where nothing of the map shows.
struct MapPart {
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t viewX = 0, viewY = 0;
};
MapPart visibleMapPart(int32_t mapWidth, int32_t mapHeight, int32_t zoom, int32_t scrollX, int32_t scrollY,
                       int32_t pageWidth, int32_t pageHeight);

// The part's pixels as a 32-bit top-down device-independent bitmap holds them (0x00RRGGBB),
// row after row: what painting hands the system, so that it costs what is in sight.
void packMapPart(const Surface& surface, const MapPart& part, std::vector<uint32_t>& bits);
