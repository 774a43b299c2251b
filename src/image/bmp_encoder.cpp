#include "bmp_encoder.h"

#include <cstddef>

namespace {

constexpr uint32_t headersSize = 14 + 40;
constexpr uint32_t pixelsPerMetre = 2835;  // 72 dots per inch

void putU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void putU32(std::vector<uint8_t>& out, uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

}  // namespace

std::vector<uint8_t> encodeBmp24(const Image& image) {
    if (!isSensibleImageSize(image.width, image.height) ||
        image.pixels.size() != size_t(image.width) * size_t(image.height)) {
        return {};
    }
    const uint32_t stride = (uint32_t(image.width) * 3 + 3) / 4 * 4;
    const uint32_t pixelBytes = stride * uint32_t(image.height);
    std::vector<uint8_t> out;
    out.reserve(headersSize + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    putU32(out, headersSize + pixelBytes);
    putU32(out, 0);  // reserved
    putU32(out, headersSize);
    putU32(out, 40);
    putU32(out, uint32_t(image.width));
    putU32(out, uint32_t(image.height));  // positive: rows stored bottom-up
    putU16(out, 1);                       // planes
    putU16(out, 24);
    putU32(out, 0);  // no compression
    putU32(out, pixelBytes);
    putU32(out, pixelsPerMetre);
    putU32(out, pixelsPerMetre);
    putU32(out, 0);  // colours used
    putU32(out, 0);  // colours important
    for (int32_t row = image.height - 1; row >= 0; --row) {
        const uint32_t* line = image.pixels.data() + size_t(row) * size_t(image.width);
        for (int32_t x = 0; x < image.width; ++x) {
            out.push_back(uint8_t(line[x] >> 16));  // blue
            out.push_back(uint8_t(line[x] >> 8));   // green
            out.push_back(uint8_t(line[x]));        // red
        }
        out.resize(out.size() + (stride - uint32_t(image.width) * 3), 0);
    }
    return out;
}
