#pragma once
#include <cstdint>
#include <vector>
#include "image/colour.h"
// A decoded picture: colour references (colour.h), rows from the top, width * height entries.
struct Image {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<ColourRef> pixels;
};
// The largest picture we are willing to hold. Real maps are at most a few hundred pixels a side;
// anything a file claims beyond this is treated as damaged, before any allocation.
constexpr int32_t maxImageSide = 8192;
constexpr int64_t maxImagePixels = int64_t(4096) * 4096;
// True when width x height is a picture we can hold: both sides 1..maxImageSide and the
// product at most maxImagePixels.
constexpr bool isSensibleImageSize(int64_t width, int64_t height) {
    if (width < 1 || width > maxImageSide || height < 1 || height > maxImageSide) {
        return false;
    }
    // Both sides are at most 8192 here, so the product cannot overflow.
    return width * height <= maxImagePixels;
}
