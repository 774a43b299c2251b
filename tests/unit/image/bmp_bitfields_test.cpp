// 16- and 32-bit pixels: where each header size keeps its masks, the defaults without masks,
// and masks of unusual widths and places scaled to 8 bits.
#include <gtest/gtest.h>

#include "bmp_test_support.h"

namespace {

using namespace bmptest;

// 0xF800 full red, 0x07E0 full green, 0x001F full blue, 0x8410 = 16/31, 32/63, 16/31.
const std::vector<uint8_t> rgb565Row = {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0x10, 0x84};
// The last pixel, 0x8410, shows the rounding: 16 * 255 / 31 = 131.6 gives 132 for red and blue,
// while 32 * 255 / 63 = 129.5 gives 130 for the wider green field.
const std::vector<uint32_t> rgb565Colours = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255),
                                             rgb(132, 130, 132)};

class BmpHeaderSize : public ::testing::TestWithParam<uint32_t> {};

TEST_P(BmpHeaderSize, FindsTheBitFieldMasks) {
    BmpFields fields;
    fields.headerSize = GetParam();
    fields.width = 4, fields.bitsPerPixel = 16, fields.compression = 3;
    fields.masks = {0xF800, 0x07E0, 0x001F, 0};
    if (fields.headerSize == 40) fields.masks.pop_back();  // three masks follow a 40-byte header
    fields.pixels = rgb565Row;
    const auto image = decodeAll(buildBmp(fields));
    ASSERT_TRUE(image);
    EXPECT_TRUE(hasPixels(*image, 4, 1, rgb565Colours));
}

// From 52 bytes on, the masks lie inside the header (40 + 3 * 4 = 52, and 56 has room for a
// fourth); at 40 they stand between the header and the pixels.
INSTANTIATE_TEST_SUITE_P(InfoHeaders, BmpHeaderSize, ::testing::Values(40u, 52u, 56u, 108u, 124u));

// The stored words are 0x7C00, 0x03E0, 0x001F and 0xC210. The last has its top bit set, yet its
// three five-bit fields are 16 each, and 16 * 255 / 31 rounds to 132. Read through the 5-6-5 masks
// left in the header, 0x7C00 would be red 15 and green 32 instead of pure red.
TEST(BmpRows, SixteenBitsWithoutMasksAre555AndIgnoreTheTopBit) {
    BmpFields fields;
    fields.headerSize = 108;  // masks in a long header only count with BI_BITFIELDS
    fields.masks = {0xF800, 0x07E0, 0x001F, 0};
    fields.width = 4, fields.bitsPerPixel = 16;
    fields.pixels = {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0xC2};
    const auto image = decodeAll(buildBmp(fields));
    ASSERT_TRUE(image);
    EXPECT_TRUE(hasPixels(*image, 4, 1,
                          {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), rgb(132, 132, 132)}));
}

TEST(BmpRows, ThirtyTwoBitsWithoutMasksAreBlueGreenRedAndAnIgnoredByte) {
    BmpFields fields;
    fields.width = 2, fields.bitsPerPixel = 32;
    // The fourth byte is 0xFF in one pixel and 0x00 in the other, so neither value may affect the
    // colour.
    fields.pixels = {0x11, 0x22, 0x33, 0xFF, 0x44, 0x55, 0x66, 0x00};
    const auto image = decodeAll(buildBmp(fields));
    ASSERT_TRUE(image);
    EXPECT_TRUE(hasPixels(*image, 2, 1, {rgb(0x33, 0x22, 0x11), rgb(0x66, 0x55, 0x44)}));
}

struct MaskCase {
    const char* name;
    uint16_t bitsPerPixel;
    uint32_t red, green, blue, pixel;
    uint32_t expected;
};

class BmpMasks : public ::testing::TestWithParam<MaskCase> {};

// In "TenBits" the green field of 0x3FF80000 is 512, and 512 * 255 / 1023 = 127.6 gives 128. In
// "FourBits16" the top nibble of 0xF8A1 lies under no mask and is dropped; 8, 10 and 1 times 17
// give 136, 170 and 17.
TEST_P(BmpMasks, ScaleEachChannelToEightBits) {
    const MaskCase& c = GetParam();
    BmpFields fields;
    fields.bitsPerPixel = c.bitsPerPixel, fields.compression = 3;
    fields.masks = {c.red, c.green, c.blue};
    putU32(fields.pixels, c.pixel);
    // A 16-bit pixel fills only two of the four bytes appended above; the other two bring the row
    // to a multiple of four.
    if (c.bitsPerPixel == 16) fields.pixels[2] = fields.pixels[3] = 0;  // row padding
    const auto image = decodeAll(buildBmp(fields));
    ASSERT_TRUE(image);
    EXPECT_TRUE(hasPixels(*image, 1, 1, {c.expected}));
}

// Expected values: round(value * 255 / (2^bits - 1)).
const MaskCase maskCases[] = {
    {"TenBits", 32, 0x3FF00000, 0x000FFC00, 0x000003FF, 0x3FF80000, rgb(255, 128, 0)},
    {"TwoBits", 32, 0xC0, 0x30, 0x0C, 0xE4, rgb(255, 170, 85)},
    {"OneBit", 32, 0x4, 0x2, 0x1, 0x5, rgb(255, 0, 255)},
    {"RedInTopByte", 32, 0xFF000000, 0x00FF0000, 0x0000FF00, 0x11223300, rgb(0x11, 0x22, 0x33)},
    {"FourBits16", 16, 0x0F00, 0x00F0, 0x000F, 0xF8A1, rgb(136, 170, 17)},
    {"SixBitGreen16", 16, 0xF800, 0x07E0, 0x001F, 0x0020, rgb(0, 4, 0)},
};

INSTANTIATE_TEST_SUITE_P(BitFields, BmpMasks, ::testing::ValuesIn(maskCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
