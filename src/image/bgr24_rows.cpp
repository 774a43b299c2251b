/*
 * Turns top-down colour references into bottom-up, padded BGR rows by walking the source backwards
 * while the output moves forwards.
 */
#include "image/bgr24_rows.h"
#include <algorithm>

void packBgr24Rows(const ColourRef* pixels, int32_t width, int32_t height, uint8_t* out) {
    const size_t rowBytes = size_t(bgr24RowBytes(width));
    uint8_t* row = out;
    for (int32_t y = height - 1; y >= 0; --y, row += rowBytes) {
        const ColourRef* source = pixels + size_t(y) * size_t(width);
        uint8_t* at = row;
        for (int32_t x = 0; x < width; ++x) {
            *at++ = blueOf(source[x]);
            *at++ = greenOf(source[x]);
            *at++ = redOf(source[x]);
        }
        // Width 3 gives 9 colour bytes in a 12-byte row, so 3 zeros follow; width 4 needs none.
        std::fill(at, row + rowBytes, uint8_t(0));
    }
}
