#include "bmp_format.h"

namespace bmp {
namespace {

// Decodes one stored row; false when a colour index points past the colour table.
bool decodeRow(const ByteReader& reader, size_t rowAt, const BmpLayout& layout, uint32_t* out) {
    const int bits = layout.bitsPerPixel;
    const auto& table = layout.colourTable;
    for (int32_t x = 0; x < layout.width; ++x) {
        if (bits <= 8) {
            const size_t bitOffset = size_t(x) * size_t(bits);
            const uint8_t byte = reader.u8(rowAt + bitOffset / 8);
            // The leftmost pixel sits in the most significant bits of its byte.
            const int shift = 8 - bits - int(bitOffset % 8);
            const size_t index = (byte >> shift) & ((1u << bits) - 1);
            if (index >= table.size()) return false;
            out[x] = table[index];
        } else if (bits == 24) {
            const size_t at = rowAt + size_t(x) * 3;
            out[x] = colourRef(reader.u8(at + 2), reader.u8(at + 1), reader.u8(at));
        } else {
            const uint32_t pixel = bits == 16 ? reader.u16(rowAt + size_t(x) * 2)
                                              : reader.u32(rowAt + size_t(x) * 4);
            out[x] = colourRef(layout.red.extract(pixel), layout.green.extract(pixel),
                               layout.blue.extract(pixel));
        }
    }
    return true;
}

}  // namespace

BmpError decodeUncompressed(const ByteReader& reader, const BmpLayout& layout, Image& image) {
    // Rows are padded to whole 32-bit words. Sides are capped at 8192 and depth at 32, so
    // these products stay far below 2^32 even where size_t is 32 bits wide.
    const uint64_t stride = (uint64_t(layout.width) * uint64_t(layout.bitsPerPixel) + 31) / 32 * 4;
    const uint64_t needed = stride * uint64_t(layout.height);
    if (needed > reader.size() - layout.pixelOffset) return BmpError::pixelsCutOff;

    image.width = layout.width;
    image.height = layout.height;
    image.pixels.resize(size_t(layout.width) * size_t(layout.height));
    for (int32_t row = 0; row < layout.height; ++row) {
        const int32_t target = layout.topDown ? row : layout.height - 1 - row;
        const size_t rowAt = layout.pixelOffset + size_t(row) * size_t(stride);
        uint32_t* out = image.pixels.data() + size_t(target) * size_t(layout.width);
        if (!decodeRow(reader, rowAt, layout, out)) return BmpError::colourOutsideTable;
    }
    return BmpError::none;
}

}  // namespace bmp
