#include "preview/zoomed_view.h"
#include <algorithm>

Image zoomedView(const Surface& surface, int32_t zoom, int32_t left, int32_t top, int32_t width, int32_t height) {
    Image view;
    if (zoom < 1 || width <= 0 || height <= 0) return view;
    view.width = width;
    view.height = height;
    view.pixels.assign(size_t(width) * size_t(height), whiteColour);
    const bool whole = surface.pixels.size() == size_t(std::max(surface.width, 0)) * size_t(std::max(surface.height, 0));
    if (!whole) return view;
    for (int32_t j = 0; j < height; ++j) {
        const int64_t sy = (int64_t(top) + j) / zoom;
        if (int64_t(top) + j < 0 || sy >= surface.height) continue;
        ColourRef* out = view.pixels.data() + size_t(j) * size_t(width);
        // Rows of one surface row are alike: the first is built, the rest copied.
        if (j > 0 && (int64_t(top) + j - 1) / zoom == sy && int64_t(top) + j - 1 >= 0) {
            std::copy_n(out - width, width, out);
            continue;
        }
        const ColourRef* in = surface.pixels.data() + size_t(sy) * size_t(surface.width);
        for (int32_t i = 0; i < width; ++i) {
            const int64_t sx = (int64_t(left) + i) / zoom;
            if (int64_t(left) + i >= 0 && sx < surface.width) out[i] = in[sx];
        }
    }
    return view;
}
