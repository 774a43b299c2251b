/*
 * Builds a 24-bit bitmap file in memory, and can stamp it with a four-byte mark and look for that
 * mark later. encodeMarkedBmp24 patches the finished output of encodeBmp24, so the two differ only
 * in those bytes. carriesTilewerkMark reads the same offset, so writer and check must change
 * together.
 */
#include "bmp_encoder.h"

#include <cstddef>
#include "bytes/byte_writer.h"
#include "image/bgr24_rows.h"

namespace {

constexpr uint32_t headersSize = 14 + 40;
constexpr uint32_t pixelsPerMetre = 2835;  // 72 dots per inch

}  // namespace

std::vector<uint8_t> encodeBmp24(const Image& image) {
    if (!isSensibleImageSize(image.width, image.height) ||
        image.pixels.size() != size_t(image.width) * size_t(image.height)) {
        return {};
    }
    // A sensible size keeps this far below 2^32.
    const uint32_t pixelBytes = uint32_t(bgr24RowBytes(image.width)) * uint32_t(image.height);
    std::vector<uint8_t> out;
    out.reserve(headersSize + pixelBytes);
    ByteWriter w(out);
    w.text("BM");
    // The whole file's size: a picture 3 wide and 2 high has rows of 9 bytes padded to 12, so 24
    // pixel bytes and 78 in all.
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
    // The vector must reach its full size before packBgr24Rows, which writes through a raw pointer
    // and cannot grow it.
    out.resize(headersSize + size_t(pixelBytes));
    packBgr24Rows(image.pixels.data(), image.width, image.height, out.data() + headersSize);
    return out;
}

namespace {

constexpr uint8_t tilewerkMark[4] = {'T', 'w', 'x', '1'};
constexpr size_t markOffset = 6;  // the file header's reserved words

}  // namespace

std::vector<uint8_t> encodeMarkedBmp24(const Image& image) {
    std::vector<uint8_t> out = encodeBmp24(image);
    // An empty result means the image was refused, and there are no header bytes to patch.
    if (!out.empty()) {
        for (size_t i = 0; i < sizeof tilewerkMark; ++i) out[markOffset + i] = tilewerkMark[i];
    }
    return out;
}

bool carriesTilewerkMark(const uint8_t* fileStart, size_t size) {
    // The size test comes before any byte is read and also covers the mark at bytes 6 to 9.
    if (fileStart == nullptr || size < 14 || fileStart[0] != 'B' || fileStart[1] != 'M') return false;
    for (size_t i = 0; i < sizeof tilewerkMark; ++i) {
        if (fileStart[markOffset + i] != tilewerkMark[i]) return false;
    }
    return true;
}
