#include "bmp_test_support.h"

#include <fstream>
#include <iterator>

#ifndef TILEWERK_FIXTURES_DIR
#error "the build must define TILEWERK_FIXTURES_DIR as the path of tests/fixtures"
#endif

namespace bmptest {

std::vector<uint8_t> readFixture(const std::string& name) {
    std::ifstream in(std::string(TILEWERK_FIXTURES_DIR) + "/bmp/" + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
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
    auto failure = ::testing::AssertionFailure();
    bool ok = true;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (image.pixels[i] != expected[i]) {
            ok = false;
            failure << " (" << i % size_t(width) << "," << i / size_t(width) << ") is 0x"
                    << std::hex << image.pixels[i] << " not 0x" << expected[i] << std::dec;
        }
    }
    return ok ? ::testing::AssertionSuccess() : failure;
}

void putU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}

void putU32(std::vector<uint8_t>& out, uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

std::vector<uint8_t> buildBmp(const BmpSpec& spec) {
    std::vector<uint8_t> info;
    putU32(info, spec.headerSize);
    if (spec.headerSize == 12) {
        putU16(info, uint32_t(spec.width));
        putU16(info, uint32_t(spec.height));
        putU16(info, spec.planes);
        putU16(info, spec.bitsPerPixel);
    } else {
        putU32(info, uint32_t(spec.width));
        putU32(info, uint32_t(spec.height));
        putU16(info, spec.planes);
        putU16(info, spec.bitsPerPixel);
        putU32(info, spec.compression);
        putU32(info, uint32_t(spec.pixels.size()));
        putU32(info, 2835);
        putU32(info, 2835);
        putU32(info, spec.coloursUsed);
        putU32(info, 0);
        for (uint32_t mask : spec.masks) {
            if (spec.headerSize == 40 || info.size() < spec.headerSize) putU32(info, mask);
        }
        if (info.size() < spec.headerSize) info.resize(spec.headerSize, 0);
    }
    info.insert(info.end(), spec.colourTable.begin(), spec.colourTable.end());
    const uint32_t offset =
        spec.pixelOffset < 0 ? uint32_t(14 + info.size()) : uint32_t(spec.pixelOffset);
    std::vector<uint8_t> file = {'B', 'M'};
    putU32(file, uint32_t(14 + info.size() + spec.pixels.size()));
    putU32(file, 0);
    putU32(file, offset);
    file.insert(file.end(), info.begin(), info.end());
    if (offset > file.size()) file.resize(offset, 0xEE);  // a gap the decoder must skip
    file.insert(file.end(), spec.pixels.begin(), spec.pixels.end());
    return file;
}

}  // namespace bmptest
