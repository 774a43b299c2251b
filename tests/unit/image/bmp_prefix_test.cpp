// Cut-off files and edge sizes: every prefix of every fixture, no data at all, and the
// largest picture an RLE stream may describe in two bytes.
#include <gtest/gtest.h>

#include <algorithm>

#include "bmp_test_support.h"
#include "image/bmp_decoder.h"

namespace {

using namespace bmptest;

TEST(BmpDamage, NoDataIsRefused) {
    EXPECT_FALSE(decodeBmp(nullptr, 0));
    EXPECT_FALSE(decodeBmp(nullptr, 70));
}

// An RLE stream may paint a large picture from a few bytes; within our limits that is a valid
// black picture, not damage.
TEST(BmpDamage, LargestRlePictureFromATinyStreamIsBlack) {
    BmpFields fields;
    fields.width = 4096, fields.height = 4096, fields.bitsPerPixel = 8, fields.compression = 1;
    fields.colourTable = {9, 9, 9, 0};
    fields.pixels = {0, 1};
    const std::vector<uint8_t> file = buildBmp(fields);
    const auto image = decodeAll(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 4096);
    EXPECT_EQ(image->height, 4096);
    EXPECT_TRUE(std::all_of(image->pixels.begin(), image->pixels.end(),
                            [](uint32_t pixel) { return pixel == 0; }));
}

struct PrefixCase {
    const char* file;
    const std::vector<uint32_t>& (*picture)();
    size_t missingBytesThatStillLoad;  // RLE may lose its end-of-bitmap mark
};

class BmpPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(BmpPrefix, EveryCutOffPrefixIsRefused) {
    const PrefixCase& c = GetParam();
    const std::vector<uint8_t> file = readFixture(c.file);
    ASSERT_GT(file.size(), c.missingBytesThatStillLoad);
    const size_t shortestLoading = file.size() - c.missingBytesThatStillLoad;
    for (size_t length = 0; length < file.size(); ++length) {
        const auto image = decodePrefix(file, length);
        if (length < shortestLoading) {
            EXPECT_FALSE(image) << length << " of " << file.size() << " bytes";
        } else {
            ASSERT_TRUE(image) << length << " of " << file.size() << " bytes";
            EXPECT_TRUE(hasPixels(*image, 7, 5, c.picture()));
        }
    }
}

const PrefixCase prefixCases[] = {
    {"rgb24-info.bmp", coloursPicture, 0}, {"rgb24-core.bmp", coloursPicture, 0},
    {"rgb24-v5.bmp", coloursPicture, 0},   {"pal8-info.bmp", coloursPicture, 0},
    {"pal8-core.bmp", coloursPicture, 0},  {"rle8-info.bmp", coloursPicture, 2},
    {"rle8-runs.bmp", sixteenPicture, 2},  {"pal4-info.bmp", sixteenPicture, 0},
    {"pal4-core.bmp", sixteenPicture, 0},  {"pal4-v5.bmp", sixteenPicture, 0},
    {"pal1-info.bmp", twoPicture, 0},      {"pal1-core.bmp", twoPicture, 0},
    {"rgb565-v5.bmp", coloursPicture, 0},  {"rgb555-v5.bmp", coloursPicture, 0},
    {"argb32-v5.bmp", coloursPicture, 0},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, BmpPrefix, ::testing::ValuesIn(prefixCases),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             std::replace(name.begin(), name.end(), '-', '_');
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

}  // namespace
