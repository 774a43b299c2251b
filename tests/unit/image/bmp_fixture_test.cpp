// Files written by ImageMagick, an encoder independent of ours, decode to the pixels that went
// into it. Each case also checks the raw header so a fixture cannot silently be another variant.
#include <cctype>

#include <gtest/gtest.h>

#include "bmp_test_support.h"

namespace {

using namespace bmptest;

// The picture is held as a function and called only in the test body, so the table does not need
// the pixels while it is being initialised.
struct FixtureCase {
    const char* file;
    uint32_t headerSize;
    uint32_t bitsPerPixel;
    uint32_t compression;  // 0 none, 1 RLE8, 3 bit fields
    const std::vector<uint32_t>& (*picture)();
};

// Little-endian reads without a bounds check: the caller must make sure that the bytes from the
// offset on exist.
uint32_t u16At(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t u32At(const std::vector<uint8_t>& b, size_t at) {
    return u16At(b, at) | (u16At(b, at + 2) << 16);
}

class BmpFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(BmpFixture, DecodesToTheSourcePixels) {
    const FixtureCase& c = GetParam();
    const std::vector<uint8_t> file = readFixture(c.file);
    ASSERT_GT(file.size(), 30u) << "missing fixture " << c.file;
    ASSERT_EQ(u32At(file, 14), c.headerSize);
    // The 12-byte core header has 16-bit sides, which puts the bit count at 14 + 4 + 2 + 2 + 2 =
    // 24; with 32-bit sides it is at 28. The core header also has no compression field, hence the
    // condition below.
    ASSERT_EQ(u16At(file, c.headerSize == 12 ? 24 : 28), c.bitsPerPixel);
    if (c.headerSize != 12) {
        ASSERT_EQ(u32At(file, 30), c.compression);
    }

    const auto image = decodeAll(file);
    ASSERT_TRUE(image.has_value());
    // Seven pixels a row make padding matter at several depths: 21 bytes grow to 24 at 24 bits, 14
    // to 16 at 16 bits, and 7 to 8 at 8 bits.
    EXPECT_TRUE(hasPixels(*image, 7, 5, c.picture()));
}

const FixtureCase fixtureCases[] = {
    {"rgb24-info.bmp", 40, 24, 0, coloursPicture},
    {"rgb24-core.bmp", 12, 24, 0, coloursPicture},
    {"rgb24-v5.bmp", 124, 24, 0, coloursPicture},
    {"pal8-info.bmp", 40, 8, 0, coloursPicture},
    {"pal8-core.bmp", 12, 8, 0, coloursPicture},
    {"rle8-info.bmp", 40, 8, 1, coloursPicture},
    {"rle8-runs.bmp", 40, 8, 1, sixteenPicture},
    {"pal4-info.bmp", 40, 4, 0, sixteenPicture},
    {"pal4-core.bmp", 12, 4, 0, sixteenPicture},
    {"pal4-v5.bmp", 124, 4, 0, sixteenPicture},
    {"pal1-info.bmp", 40, 1, 0, twoPicture},
    {"pal1-core.bmp", 12, 1, 0, twoPicture},
    {"rgb565-v5.bmp", 124, 16, 3, coloursPicture},
    {"rgb555-v5.bmp", 124, 16, 3, coloursPicture},
    {"argb32-v5.bmp", 124, 32, 3, coloursPicture},
};

INSTANTIATE_TEST_SUITE_P(ImageMagick, BmpFixture, ::testing::ValuesIn(fixtureCases),
                         [](const auto& info) {
                             // GoogleTest does not accept '-' or '.' in a parameter name, so
                             // "rgb24-info.bmp" becomes "rgb24_info_bmp". Names must stay distinct
                             // after this replacement.
                             std::string name = info.param.file;
                             for (char& ch : name) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values other than EOF, which a plain char can hold.
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

}  // namespace
