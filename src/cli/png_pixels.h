#pragma once
// What both PNG writers share (libpng natively, the system's codec on Windows): which
// surfaces they take, whether and how a surface fits an 8-bit palette, and its rows as
// bytes. Both index and scale the same way, so the two platforms write the same kind of file
// with the same palette.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>
#include "map/surface.h"

constexpr size_t largestPngPalette = 256;
// The flat view's closest zoom.
constexpr int largestPngZoom = 16;

// A surface with pixels whose every pixel the writers can make a zoom x zoom block of: not
// empty, as many pixels as its sides say, zoom 1 to largestPngZoom.
bool canEncodePng(const Surface& surface, int zoom);

struct PngColourIndex {
    std::vector<ColourRef> colours;  // in the order first met, at most largestPngPalette
    std::vector<uint8_t> indices;    // one a pixel, rows from the top
};

// The surface's colours and each pixel's index among them; none when it has more colours
// than an 8-bit palette holds.
std::optional<PngColourIndex> indexPngColours(const Surface& surface);

// The byte order of a pixel of 24-bit rows: libpng takes red first, WIC's 24-bit format
// blue first.
enum class RgbOrder { redFirst, blueFirst };

// Fills one output row from row y of the surface (canEncodePng holds): each pixel zoom times,
// as its palette index when index is given, else as three bytes in the order asked. row
// holds width x zoom pixels of that size.
void fillScaledRow(std::vector<uint8_t>& row, const Surface& surface, const PngColourIndex* index, int32_t y, int zoom,
                   RgbOrder order);
