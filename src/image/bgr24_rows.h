#pragma once
// The pixels of a 24-bit bitmap as BMP files and Windows' device-independent bitmaps both
// hold them: the bottom row first, each pixel blue, green, red, each row padded with zero
// bytes to a multiple of 4. The BMP encoder and the globe's texture block share this.
#include <cstddef>
#include <cstdint>
#include "image/colour.h"

// The bytes of one row: width * 3 rounded up to a multiple of 4. Exact for any width from 0
// to 2^31 (worked in 64 bits).
constexpr int64_t bgr24RowBytes(int64_t width) {
    return (width * 3 + 3) / 4 * 4;
}

// Writes the rows of a picture held as colour references from the top row down (width *
// height of them) into out, which holds bgr24RowBytes(width) * height bytes.
void packBgr24Rows(const ColourRef* pixels, int32_t width, int32_t height, uint8_t* out);
