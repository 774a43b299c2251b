/*
 * Turns a surface into the rows a PNG writer asks for. ScaledSurfacePicture indexes the colours
 * once when it is made, then fillRow maps each output row to a surface row and fillScaledRow
 * widens it, as indices or as three bytes a pixel. Nothing past canEncodePng checks the sizes
 * again, so that check comes first.
 */
#include "cli/png_pixels.h"
#include <algorithm>

bool canEncodePng(const Surface& surface, int zoom) {
    if (surface.width <= 0 || surface.height <= 0 || zoom < 1 || zoom > largestPngZoom) return false;
    // The sides are known to be positive here, so widening them before the multiplication keeps
    // the product from overflowing an int.
    return surface.pixels.size() == size_t(surface.width) * size_t(surface.height);
}

// Colours come in runs along a row, so the last one found is tried first; the rest are few
// enough for a search.
std::optional<PngColourIndex> indexPngColours(const Surface& surface) {
    PngColourIndex index;
    index.indices.resize(surface.pixels.size());
    size_t last = 0;
    for (size_t i = 0; i < surface.pixels.size(); ++i) {
        const ColourRef c = surface.pixels[i];
        if (last >= index.colours.size() || index.colours[last] != c) {
            last = size_t(std::find(index.colours.begin(), index.colours.end(), c) - index.colours.begin());
            if (last == index.colours.size()) {
                // The 256th colour gets index 255, the last a byte holds; a 257th ends the search
                // with none.
                if (last == largestPngPalette) return std::nullopt;
                index.colours.push_back(c);
            }
        }
        index.indices[i] = uint8_t(last);
    }
    return index;
}

void fillScaledRow(std::vector<uint8_t>& row, const Surface& surface, const PngColourIndex* index, int32_t y, int zoom,
                   RgbOrder order) {
    size_t at = 0;
    const size_t first = size_t(y) * size_t(surface.width);
    for (int32_t x = 0; x < surface.width; ++x) {
        if (index) {
            const uint8_t i = index->indices[first + size_t(x)];
            for (int k = 0; k < zoom; ++k) row[at++] = i;
            continue;
        }
        const ColourRef c = surface.pixels[first + size_t(x)];
        const uint8_t leading = order == RgbOrder::redFirst ? redOf(c) : blueOf(c);
        const uint8_t trailing = order == RgbOrder::redFirst ? blueOf(c) : redOf(c);
        for (int k = 0; k < zoom; ++k) {
            row[at++] = leading;
            row[at++] = greenOf(c);
            row[at++] = trailing;
        }
    }
}

void ScaledSurfacePicture::fillRow(std::vector<uint8_t>& row, int32_t y, RgbOrder order) {
    // At zoom 4, rows 0 to 3 all give surface row 0, so only row 0 fills the buffer. The order is
    // not compared, so it must stay the same between calls.
    if (y / zoom_ == filledRow_) return;
    filledRow_ = y / zoom_;
    fillScaledRow(row, surface_, index_ ? &*index_ : nullptr, filledRow_, zoom_, order);
}
