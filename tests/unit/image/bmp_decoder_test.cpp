// Hand-built files for what ImageMagick cannot write or what needs exact control: top-down
// rows, bit order in packed rows, colour-table sizes and a gap before the pixel data.
#include <gtest/gtest.h>

#include "bmp_test_support.h"

namespace {

using namespace bmptest;

// 2x2, 24 bits, height -2: the first stored row is the top one.
const std::vector<uint8_t> topDown2x2 = {
    'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,   // file size 70, pixels at 54
    40, 0, 0, 0, 2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF,  // 40-byte header, width 2, height -2
    1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0,             // 1 plane, 24 bits, BI_RGB, 16 bytes
    0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0, 0,  // blue, green, red twice, 2 bytes padding
    0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0, 0,
};

TEST(BmpRows, NegativeHeightStoresTheTopRowFirst) {
    const auto image = decodeAll(topDown2x2);
    ASSERT_TRUE(image);
    EXPECT_TRUE(
        hasPixels(*image, 2, 2, {rgb(3, 2, 1), rgb(6, 5, 4), rgb(9, 8, 7), rgb(12, 11, 10)}));
}

TEST(BmpRows, PositiveHeightStoresTheBottomRowFirst) {
    std::vector<uint8_t> bottomUp = topDown2x2;
    bottomUp[22] = 2, bottomUp[23] = 0, bottomUp[24] = 0, bottomUp[25] = 0;
    const auto image = decodeAll(bottomUp);
    ASSERT_TRUE(image);
    EXPECT_TRUE(
        hasPixels(*image, 2, 2, {rgb(9, 8, 7), rgb(12, 11, 10), rgb(3, 2, 1), rgb(6, 5, 4)}));
}

TEST(BmpRows, TopDownPackedRows) {
    BmpFields fields;
    fields.width = 3, fields.height = -2, fields.bitsPerPixel = 4;
    fields.colourTable = {0, 0, 10, 0, 0, 20, 0, 0, 30, 0, 0, 0};  // red 10, green 20, blue 30
    fields.pixels = {0x01, 0x20, 0, 0, 0x22, 0x10, 0, 0};
    const auto image = decodeAll(buildBmp(fields));
    ASSERT_TRUE(image);
    EXPECT_TRUE(hasPixels(*image, 3, 2,
                          {rgb(10, 0, 0), rgb(0, 20, 0), rgb(0, 0, 30),  //
                           rgb(0, 0, 30), rgb(0, 0, 30), rgb(0, 20, 0)}));
}


// Colour-table entry i (0..255) is red i, green 255 - i, blue 7i mod 256.
uint32_t entry(int i) { return rgb(uint32_t(i), uint32_t(255 - i), uint32_t(i * 7 % 256)); }

std::vector<uint8_t> colourTable(int entries) {
    std::vector<uint8_t> table;
    for (int i = 0; i < entries; ++i) {
        table.insert(table.end(), {uint8_t(i * 7 % 256), uint8_t(255 - i), uint8_t(i), 0});
    }
    return table;
}

TEST(BmpRows, PackedPixelsStartAtTheMostSignificantBit) {
    BmpFields fields;
    fields.width = 10, fields.bitsPerPixel = 1, fields.colourTable = colourTable(2);
    fields.pixels = {0x80, 0x40, 0, 0};  // pixel 0 and pixel 9 use entry 1
    const auto oneBit = decodeAll(buildBmp(fields));
    ASSERT_TRUE(oneBit);
    std::vector<uint32_t> expected(10, entry(0));
    expected[0] = expected[9] = entry(1);
    EXPECT_TRUE(hasPixels(*oneBit, 10, 1, expected));

    fields.width = 3, fields.bitsPerPixel = 4, fields.colourTable = colourTable(16);
    fields.pixels = {0x1F, 0x30, 0, 0};
    const auto fourBit = decodeAll(buildBmp(fields));
    ASSERT_TRUE(fourBit);
    EXPECT_TRUE(hasPixels(*fourBit, 3, 1, {entry(1), entry(15), entry(3)}));
}

struct TableCase {
    const char* name;
    uint16_t bitsPerPixel;
    uint32_t coloursUsed;
    int entriesStored;  // before the pixel data
    uint8_t pixel;      // the one stored index (high bits for 4-bit rows)
    bool loads;
    int expectedEntry;
};

class BmpColourTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(BmpColourTable, HoldsTheDeclaredEntriesThatFit) {
    const TableCase& c = GetParam();
    BmpFields fields;
    fields.bitsPerPixel = c.bitsPerPixel, fields.coloursUsed = c.coloursUsed;
    fields.colourTable = colourTable(c.entriesStored);
    fields.pixels = {c.pixel, 0, 0, 0};
    const auto image = decodeAll(buildBmp(fields));
    ASSERT_EQ(image.has_value(), c.loads);
    if (c.loads) {
        EXPECT_TRUE(hasPixels(*image, 1, 1, {entry(c.expectedEntry)}));
    }
}

const TableCase tableCases[] = {
    {"DeclaredTwoUsesIndexOne", 8, 2, 2, 1, true, 1},
    {"IndexPastDeclaredTableRefused", 8, 2, 4, 2, false, 0},
    {"ZeroMeansAllSixteen", 4, 0, 16, 0xF0, true, 15},
    {"ShortTableBeforePixelsIsCut", 8, 0, 3, 2, true, 2},
    {"IndexPastShortTableRefused", 8, 0, 3, 3, false, 0},
    {"CountAboveTheDepthLoads", 8, 300, 256, 255, true, 255},
    {"NoRoomForAnyEntryRefused", 8, 0, 0, 0, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Tables, BmpColourTable, ::testing::ValuesIn(tableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BmpRows, PixelDataStartsWhereTheFileHeaderSays) {
    BmpFields fields;
    fields.headerSize = 12, fields.bitsPerPixel = 8;
    fields.colourTable = {200, 100, 0, 50, 150, 250};  // core header: 3-byte entries
    fields.pixelOffset = 14 + 12 + 6 + 5;              // 5 junk bytes after the table
    fields.pixels = {1, 0, 0, 0};
    const auto image = decodeAll(buildBmp(fields));
    ASSERT_TRUE(image);
    EXPECT_TRUE(hasPixels(*image, 1, 1, {rgb(250, 150, 50)}));
}

}  // namespace
