/*
 * Fills view row by row: each pixel's place in the zoomed view is divided by zoom to find its
 * surface pixel, and runs of one colour are filled at once.
 */
#include "preview/zoomed_view.h"
#include <algorithm>

void takeZoomedView(Image& view, const Surface& surface, int32_t zoom, int32_t left, int32_t top, int32_t width,
                    int32_t height) {
    view.width = std::max(width, 0);
    view.height = std::max(height, 0);
    view.pixels.resize(size_t(view.width) * size_t(view.height));
    const bool whole = surface.pixels.size() == size_t(std::max(surface.width, 0)) * size_t(std::max(surface.height, 0));
    for (int32_t j = 0; j < view.height; ++j) {
        ColourRef* out = view.pixels.data() + size_t(j) * size_t(width);
        // Division rounds towards zero, so y = -1 would give surface row 0; hence y itself is
        // tested below. The max keeps a zoom of 0 from dividing by zero.
        const int64_t y = int64_t(top) + j, sy = y / std::max(zoom, 1);
        if (!whole || zoom < 1 || y < 0 || sy >= surface.height) {
            std::fill_n(out, width, whiteColour);
            continue;
        }
        // Rows of one surface row are alike: the first is built, the rest copied.
        if (j > 0 && y - 1 >= 0 && (y - 1) / zoom == sy) {
            std::copy_n(out - width, width, out);
            continue;
        }
        const ColourRef* in = surface.pixels.data() + size_t(sy) * size_t(surface.width);
        // Block by block: from column i to the end of its surface pixel's block.
        for (int32_t i = 0; i < width;) {
            const int64_t x = int64_t(left) + i, sx = x < 0 ? -1 : x / zoom;
            // With zoom 4 and left 6, i = 0 gives x = 6, sx = 1 and blockEnd 8, so columns 0 and 1
            // are filled.
            const int64_t blockEnd = x < 0 ? 0 : (sx + 1) * zoom;
            const int32_t end = int32_t(std::min<int64_t>(width, blockEnd - left));
            std::fill(out + i, out + std::max(end, i + 1), sx >= 0 && sx < surface.width ? in[sx] : whiteColour);
            i = std::max(end, i + 1);
        }
    }
}
