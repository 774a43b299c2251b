#include "bmp_decoder.h"

#include "bmp_format.h"

std::optional<Image> decodeBmp(const uint8_t* data, size_t size) {
    const bytes::ByteReader reader(data, size);
    const auto layout = bmp::readLayout(reader);
    if (!layout) return std::nullopt;
    switch (layout->compression) {
        case bmp::Compression::rle8:
        case bmp::Compression::rle4:
            return bmp::decodeRle(reader, *layout);
        case bmp::Compression::none:
        case bmp::Compression::bitFields:
            break;
    }
    return bmp::decodeUncompressed(reader, *layout);
}
