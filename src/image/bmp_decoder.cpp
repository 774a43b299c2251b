/*
 * Decodes a bitmap in two stages, first the layout and then the pixels, and passes on the first
 * error met. decodePixels chooses the decoder by compression, and decodeBmp drops the reason and
 * origin.
 */
#include "bmp_decoder.h"

#include <new>
#include <utility>

#include "bmp_format.h"

namespace {

BmpError decodePixels(const bytes::ByteReader& reader, const bmp::BmpLayout& layout, Image& image) {
    switch (layout.compression) {
        case bmp::Compression::rle8:
        case bmp::Compression::rle4:
            return bmp::decodeRle(reader, layout, image);
        case bmp::Compression::none:
        case bmp::Compression::bitFields:
            break;
    }
    return bmp::decodeUncompressed(reader, layout, image);
}

}  // namespace

DecodedBmp decodeBmpExplained(const uint8_t* data, size_t size) {
    const bytes::ByteReader reader(data, size);
    bmp::BmpLayout layout;
    // This must come first: the pixel decoders take the layout's sizes and pixel offset as already
    // checked.
    if (const BmpError error = bmp::readLayout(reader, layout); error != BmpError::none) return {std::nullopt, error, {}};
    try {
        // The image is local to the try block, so a failed decode hands out no half-painted
        // picture.
        Image image;
        if (const BmpError error = decodePixels(reader, layout, image); error != BmpError::none) return {std::nullopt, error, {}};
        return {std::move(image), BmpError::none, {ImageOrigin::Format::bmp, int32_t(layout.bitsPerPixel)}};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, BmpError::noMemory, {}};
    }
}

std::optional<Image> decodeBmp(const uint8_t* data, size_t size) {
    return decodeBmpExplained(data, size).image;
}
