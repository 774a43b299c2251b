/*
 * Builds bitmap files in memory, feeds them or fixture files to the decoder and compares the
 * pixels that come back. A test fills a BmpFields, buildBmp turns it into bytes, decodePrefix,
 * decodeAll or refusalOf hands the decoder a private copy, and hasPixels checks the image. The
 * helpers keep no state between calls.
 */
#include "bmp_test_support.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "image/bmp_decoder.h"

#ifndef TILEWERK_FIXTURES_DIR
#error "the build must define TILEWERK_FIXTURES_DIR as the path of tests/fixtures"
#endif

namespace bmptest {

std::vector<uint8_t> readFixture(const std::string& name) {
    std::ifstream in(std::string(TILEWERK_FIXTURES_DIR) + "/bmp/" + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<Image> decodePrefix(const std::vector<uint8_t>& bytes, size_t length) {
    if (length > bytes.size()) return std::nullopt;
    // The vector itself would not do for a prefix: the rest of the file follows in the same
    // allocation and would hide an overread. A length of 0 still gets a real buffer, so the
    // decoder sees a non-null pointer with size 0.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[length ? length : 1]);
    if (length) std::memcpy(copy.get(), bytes.data(), length);
    return decodeBmp(copy.get(), length);
}

std::optional<Image> decodeAll(const std::vector<uint8_t>& bytes) {
    return decodePrefix(bytes, bytes.size());
}

BmpError refusalOf(const std::vector<uint8_t>& bytes) {
    std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.empty() ? 1 : bytes.size()]);
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    const DecodedBmp decoded = decodeBmpExplained(copy.get(), bytes.size());
    // A picture and a refusal reason exclude each other. If they disagree, the calling test fails,
    // but the error is still returned.
    EXPECT_EQ(decoded.image.has_value(), decoded.error == BmpError::none);
    return decoded.error;
}

::testing::AssertionResult hasPixels(const Image& image, int32_t width, int32_t height,
                                     const std::vector<uint32_t>& expected) {
    if (image.width != width || image.height != height) {
        return ::testing::AssertionFailure() << "size " << image.width << "x" << image.height
                                             << ", expected " << width << "x" << height;
    }
    if (image.pixels.size() != expected.size()) {
        return ::testing::AssertionFailure() << image.pixels.size() << " pixels, expected "
                                             << expected.size();
    }
    std::ostringstream wrong;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (image.pixels[i] != expected[i]) {
            // With width 7, index 9 is reported as (2,1). Switching back to decimal keeps the next
            // coordinates out of hex.
            wrong << " (" << i % size_t(width) << "," << i / size_t(width) << ") is 0x"
                  << std::hex << image.pixels[i] << " not 0x" << expected[i] << std::dec;
        }
    }
    if (wrong.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixels differ:" << wrong.str();
}

void putU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}

void putU32(std::vector<uint8_t>& out, uint32_t value) {
    // Low half first: 0x00563412 comes out as 12 34 56 00.
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

std::vector<uint8_t> buildBmp(const BmpFields& fields) {
    std::vector<uint8_t> info;
    putU32(info, fields.headerSize);
    // A core header has 16-bit sizes and no place for compression, coloursUsed or masks, so those
    // fields are ignored.
    if (fields.headerSize == 12) {
        putU16(info, uint32_t(fields.width));
        putU16(info, uint32_t(fields.height));
        putU16(info, fields.planes);
        putU16(info, fields.bitsPerPixel);
    } else {
        putU32(info, uint32_t(fields.width));
        putU32(info, uint32_t(fields.height));
        putU16(info, fields.planes);
        putU16(info, fields.bitsPerPixel);
        putU32(info, fields.compression);
        putU32(info, uint32_t(fields.pixels.size()));
        putU32(info, 2835);
        putU32(info, 2835);
        putU32(info, fields.coloursUsed);
        putU32(info, 0);
        for (uint32_t mask : fields.masks) {
            // info holds 40 bytes when the loop starts. A 40-byte header takes every mask after
            // it, while one of 52 bytes has room for three and drops a fourth.
            if (fields.headerSize == 40 || info.size() < fields.headerSize) putU32(info, mask);
        }
        // Three masks after a 40-byte header make info 52 bytes long; without the condition, the
        // resize would cut them off again.
        if (info.size() < fields.headerSize) info.resize(fields.headerSize, 0);
    }
    info.insert(info.end(), fields.colourTable.begin(), fields.colourTable.end());
    // 14 is the length of the file header: a 40-byte header and 16 bytes of colour table put the
    // pixels at 70.
    const uint32_t offset =
        fields.pixelOffset < 0 ? uint32_t(14 + info.size()) : uint32_t(fields.pixelOffset);
    std::vector<uint8_t> file = {'B', 'M'};
    putU32(file, uint32_t(14 + info.size() + fields.pixels.size()));
    putU32(file, 0);
    putU32(file, offset);
    file.insert(file.end(), info.begin(), info.end());
    if (offset > file.size()) file.resize(offset, 0xEE);  // a gap the decoder must skip
    file.insert(file.end(), fields.pixels.begin(), fields.pixels.end());
    return file;
}

}  // namespace bmptest
