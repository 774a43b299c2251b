#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "bmp_error.h"
#include "bytes/byte_reader.h"
#include "channel_mask.h"
#include "image.h"

namespace bmp {

using bytes::ByteReader;

enum class Compression { none, rle8, rle4, bitFields };

// Everything the pixel decoders need, already checked against the buffer and our size limits.
struct BmpLayout {
    int32_t width = 0;
    int32_t height = 0;     // always positive; topDown tells the row order
    bool topDown = false;
    int bitsPerPixel = 0;
    Compression compression = Compression::none;
    ChannelMask red, green, blue;     // used for 16 and 32 bits per pixel
    std::vector<uint32_t> colourTable;  // colour references, for 1, 4 and 8 bits per pixel
    size_t pixelOffset = 0;           // inside the buffer
};

// Each fills its last argument and gives BmpError::none, or gives the reason it cannot.
BmpError readLayout(const ByteReader& reader, BmpLayout& layout);
BmpError decodeUncompressed(const ByteReader& reader, const BmpLayout& layout, Image& image);
BmpError decodeRle(const ByteReader& reader, const BmpLayout& layout, Image& image);

inline uint32_t colourRef(uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t(red) | (uint32_t(green) << 8) | (uint32_t(blue) << 16);
}

}  // namespace bmp
