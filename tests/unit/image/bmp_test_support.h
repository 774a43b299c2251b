#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "image/bmp_error.h"
#include "image/image.h"

namespace bmptest {

// A colour reference as the decoder returns it: 0x00BBGGRR.
constexpr uint32_t rgb(uint32_t red, uint32_t green, uint32_t blue) {
    return red | (green << 8) | (blue << 16);
}

// The source pictures of tools/make-bmp-fixtures.sh, 7x5, rows from the top.
const std::vector<uint32_t>& coloursPicture();
const std::vector<uint32_t>& sixteenPicture();
const std::vector<uint32_t>& twoPicture();

// Reads tests/fixtures/bmp/<name>; an empty vector when the file is missing.
std::vector<uint8_t> readFixture(const std::string& name);

// Decodes the first length bytes from a copy of exactly that size, so that the sanitizers
// report any read past the end; decodeAll decodes all of them.
std::optional<Image> decodePrefix(const std::vector<uint8_t>& bytes, size_t length);
std::optional<Image> decodeAll(const std::vector<uint8_t>& bytes);
// Why the decoder refuses all of the bytes (from a copy of exactly their size); none when it
// loads them.
BmpError refusalOf(const std::vector<uint8_t>& bytes);

// Passes when image is width x height and every pixel equals expected (rows from the top).
::testing::AssertionResult hasPixels(const Image& image, int32_t width, int32_t height,
                                     const std::vector<uint32_t>& expected);

void putU16(std::vector<uint8_t>& out, uint32_t value);
void putU32(std::vector<uint8_t>& out, uint32_t value);

// The fields of a hand-built bitmap file.
struct BmpFields {
    uint32_t headerSize = 40;  // 12 writes a core header
    int32_t width = 1;
    int32_t height = 1;
    uint16_t planes = 1;
    uint16_t bitsPerPixel = 24;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    std::vector<uint32_t> masks;       // inside the header from 52 bytes on, after a 40-byte one
    std::vector<uint8_t> colourTable;  // raw entries
    std::vector<uint8_t> pixels;       // raw pixel data or RLE stream
    int64_t pixelOffset = -1;          // -1: right after the colour table
};

std::vector<uint8_t> buildBmp(const BmpFields& fields);

}  // namespace bmptest
