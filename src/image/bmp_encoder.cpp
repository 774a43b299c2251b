#include "bmp_encoder.h"

#include <cstddef>
#include "bytes/byte_writer.h"

namespace {

constexpr uint32_t headersSize = 14 + 40;
constexpr uint32_t pixelsPerMetre = 2835;  // 72 dots per inch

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
    ByteWriter w(out);
    w.text("BM");
    w.u32(headersSize + pixelBytes);
    w.u32(0);  // reserved
    w.u32(headersSize);
    w.u32(40);
    w.u32(uint32_t(image.width));
    w.u32(uint32_t(image.height));  // positive: rows stored bottom-up
    w.u16(1);                       // planes
    w.u16(24);
    w.u32(0);  // no compression
    w.u32(pixelBytes);
    w.u32(pixelsPerMetre);
    w.u32(pixelsPerMetre);
    w.u32(0);  // colours used
    w.u32(0);  // colours important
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
