#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "bmp_error.h"
#include "bytes/byte_reader.h"
#include "channel_mask.h"
#include "image.h"
#include "image/colour.h"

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
    std::vector<ColourRef> colourTable;  // for 1, 4 and 8 bits per pixel
    size_t pixelOffset = 0;           // inside the buffer
};

// Each fills its last argument and gives BmpError::none, or gives the reason it cannot.
BmpError readLayout(const ByteReader& reader, BmpLayout& layout);
BmpError decodeUncompressed(const ByteReader& reader, const BmpLayout& layout, Image& image);
BmpError decodeRle(const ByteReader& reader, const BmpLayout& layout, Image& image);

}  // namespace bmp
