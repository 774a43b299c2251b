#pragma once
#include <cstdint>
#include <vector>
#include "image/colour.h"
// Where a picture's pixels came from, as far as matching them to a palette cares: a file that
// stores fewer bits per colour than the palette's, or one from a program that blends, explains
// many pixels matching no colour.
struct ImageOrigin {
    enum class Format { bmp, png };
    Format format = Format::bmp;
    int32_t bitsPerPixel = 24;  // as stored: a BMP's bit count; a PNG's bits per sample times its channels
};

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
