/*
 * Packs a surface into one block, a bitmap header followed directly by 24-bit rows. A caller takes
 * the block size from the layout, provides that much memory and then packs. Packing works the
 * layout out again from the surface, so a surface resized in between is refused unless the size
 * still matches.
 */
#include "preview/display_bits.h"
#include <algorithm>
#include <limits>
#include "bytes/byte_writer.h"
#include "image/bgr24_rows.h"

namespace {

using bytes::storeU16;
using bytes::storeU32;

// BITMAPINFOHEADER: a positive height, so the rows run bottom-up; one plane, 24 bits,
// BI_RGB (0); no resolution, no colour table.
void writeHeader(uint8_t* at, const DisplayBitsLayout& layout) {
    // Clears the fields that no store below sets, whatever the block held before.
    std::fill_n(at, displayBitsHeaderSize, uint8_t(0));
    storeU32(at + 0, uint32_t(displayBitsHeaderSize));
    storeU32(at + 4, uint32_t(layout.width));
    storeU32(at + 8, uint32_t(layout.height));
    storeU16(at + 12, 1);
    storeU16(at + 14, 24);
    storeU32(at + 16, 0);
    storeU32(at + 20, layout.imageSize);
}

}  // namespace

std::optional<DisplayBitsLayout> displayBitsLayout(const Surface& surface) {
    const int64_t width = surface.width, height = surface.height;
    if (width <= 0 || height <= 0) return std::nullopt;
    // The row packer gets a bare pointer and cannot check its length: a 4 by 3 surface must hold
    // exactly 12 pixels.
    if (uint64_t(width) * uint64_t(height) != surface.pixels.size()) return std::nullopt;
    // Worked in 64 bits from sides below 2^31, so none of these steps can overflow.
    const int64_t rowBytes = bgr24RowBytes(width);
    const int64_t imageSize = rowBytes * height;
    const int64_t limit = std::numeric_limits<uint32_t>::max();
    // Subtracting the header from the limit keeps header and rows together within 32 bits.
    if (imageSize > limit - int64_t(displayBitsHeaderSize)) return std::nullopt;
    if (uint64_t(imageSize) + displayBitsHeaderSize > std::numeric_limits<size_t>::max()) return std::nullopt;
    return DisplayBitsLayout{int32_t(width), int32_t(height), uint32_t(rowBytes), uint32_t(imageSize),
                             size_t(imageSize) + displayBitsHeaderSize};
}

bool packDisplayBits(const Surface& surface, uint8_t* block, size_t blockSize) {
    const std::optional<DisplayBitsLayout> layout = displayBitsLayout(surface);
    // Checked before the first write, so a refused block is left untouched.
    if (!layout || !block || blockSize != layout->blockSize) return false;
    writeHeader(block, *layout);
    packBgr24Rows(surface.pixels.data(), layout->width, layout->height, block + displayBitsHeaderSize);
    return true;
}
