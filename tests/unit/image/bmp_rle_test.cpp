// RLE8 and RLE4 streams built by hand. Rows in the expectations run from the top; the stream
// paints from the bottom row up. K is black, for pixels the stream never paints.
#include <gtest/gtest.h>

#include "bmp_test_support.h"

namespace {

using namespace bmptest;

constexpr uint32_t c0 = rgb(10, 11, 12), c1 = rgb(20, 21, 22), c2 = rgb(30, 31, 32),
                   c3 = rgb(40, 41, 42), K = 0;
// Each entry is stored blue, green, red, zero, so 12, 11, 10, 0 is c0 = rgb(10, 11, 12). The order
// must stay in step with c0 to c3, since the streams name colours by their index here.
const std::vector<uint8_t> fourColours = {12, 11, 10, 0, 22, 21, 20, 0,
                                          32, 31, 30, 0, 42, 41, 40, 0};

constexpr uint32_t rle8 = 1, rle4 = 2;

// One stream and its outcome. When loads is false, expected stays empty and is not looked at.
struct RleCase {
    const char* name;
    uint32_t compression;
    int32_t width, height;
    std::vector<uint8_t> stream;
    bool loads;
    std::vector<uint32_t> expected;
};

std::vector<uint8_t> rleFile(uint32_t compression, int32_t width, int32_t height,
                             const std::vector<uint8_t>& stream) {
    BmpFields fields;
    fields.width = width, fields.height = height, fields.compression = compression;
    fields.bitsPerPixel = compression == rle8 ? 8 : 4;
    // Four entries make 0 to 3 the valid indices; the cases that use 4, 5 or 9 rely on that to be
    // refused.
    fields.coloursUsed = 4, fields.colourTable = fourColours, fields.pixels = stream;
    return buildBmp(fields);
}

class BmpRle : public ::testing::TestWithParam<RleCase> {};

TEST_P(BmpRle, PaintsTheStream) {
    const RleCase& c = GetParam();
    const std::vector<uint8_t> file = rleFile(c.compression, c.width, c.height, c.stream);
    const auto image = decodeAll(file);
    // A mismatch ends the test here, so an empty result is not dereferenced below.
    ASSERT_EQ(image.has_value(), c.loads);
    if (c.loads) {
        EXPECT_TRUE(hasPixels(*image, c.width, c.height, c.expected));
    }
}

// In the first case the run paints c1 c1 at the left of the bottom row, the delta moves from x = 2
// to x = 3 one row up for the single c2, and the end of line starts the top row for c3 c0 c1. In
// ClippedPixelsDoNotWrapToTheNextRow nothing ends the line after the run of 5, so the c2 is
// clipped too and the top row stays black. With height 2, a delta of two rows from the bottom
// lands just above the top and ends the picture, while three rows are refused.
const RleCase rleCases[] = {
    // run of 2, delta (1,1), run of 1, end of line, 3 literal pixels + pad, end of bitmap
    {"Rle8DeltaAndAbsolute", rle8, 4, 3,
     {2, 1, 0, 2, 1, 1, 1, 2, 0, 0, 0, 3, 3, 0, 1, 0, 0, 1}, true,
     {c3, c0, c1, K, K, K, K, c2, c1, c1, K, K}},
    {"Rle8AbsoluteEvenCountHasNoPadding", rle8, 4, 1, {0, 4, 3, 2, 1, 0, 0, 1}, true,
     {c3, c2, c1, c0}},
    {"Rle8AbsoluteOddCountIsPadded", rle8, 4, 1, {0, 3, 1, 2, 3, 0, 1, 0, 0, 1}, true,
     {c1, c2, c3, c0}},
    // a run alternates the two nibbles; 5 literal nibbles take 3 bytes, padded to 4
    {"Rle4RunsAndAbsolute", rle4, 5, 2,
     {5, 0x12, 0, 0, 0, 5, 0x30, 0x21, 0x30, 0, 0, 1}, true,
     {c3, c0, c2, c1, c3, c1, c2, c1, c2, c1}},
    {"Rle4AbsoluteInTwoBytesHasNoPadding", rle4, 3, 1, {0, 3, 0x12, 0x30, 0, 1}, true,
     {c1, c2, c3}},
    {"Rle4AbsoluteInThreeBytesIsPadded", rle4, 7, 1, {0, 6, 0x01, 0x23, 0x10, 0, 1, 0x33, 0, 1},
     true, {c0, c1, c2, c3, c1, c0, c3}},
    // ImageMagick encodes row padding as part of the last run: the extra pixels are dropped
    {"RunPastRowEndIsClipped", rle8, 3, 2, {5, 1, 0, 0, 1, 2, 0, 1}, true,
     {c2, K, K, c1, c1, c1}},
    {"ClippedPixelsDoNotWrapToTheNextRow", rle8, 3, 2, {5, 1, 1, 2, 0, 1}, true,
     {K, K, K, c1, c1, c1}},
    {"AbsolutePastRowEndIsClipped", rle8, 2, 1, {0, 3, 1, 2, 3, 0, 0, 1}, true, {c1, c2}},
    {"EarlyEndOfBitmapLeavesBlack", rle8, 2, 2, {1, 3, 0, 1}, true, {K, K, c3, K}},
    {"EndWithoutMarkAfterLastRowLoads", rle8, 2, 2, {2, 1, 0, 0, 2, 2, 0, 0}, true,
     {c2, c2, c1, c1}},
    {"CommandsAfterLastRowAreIgnored", rle8, 1, 1, {1, 1, 0, 0, 5, 2, 0, 1}, true, {c1}},
    {"DeltaToTheTopEndsThePicture", rle8, 2, 2, {1, 1, 0, 2, 0, 2}, true, {K, K, c1, K}},
    {"EndInsideLastRowIsCutOff", rle8, 2, 2, {2, 1, 0, 0, 2, 2}, false, {}},
    {"EndInsideACommandIsCutOff", rle8, 2, 2, {2, 1, 0, 0, 2}, false, {}},
    {"EmptyStreamIsCutOff", rle8, 2, 2, {}, false, {}},
    {"AbsoluteCutOff", rle8, 4, 1, {0, 5, 1, 2}, false, {}},
    {"DeltaCutOff", rle8, 4, 2, {0, 2, 1}, false, {}},
    {"DeltaPastRightEdgeRefused", rle8, 2, 2, {0, 2, 3, 0, 0, 1}, false, {}},
    {"DeltaPastTopRefused", rle8, 2, 2, {0, 2, 0, 3, 0, 1}, false, {}},
    {"RunIndexPastTableRefused", rle8, 2, 1, {1, 4, 0, 1}, false, {}},
    {"AbsoluteIndexPastTableRefused", rle8, 3, 1, {0, 3, 0, 9, 0, 0, 0, 1}, false, {}},
    {"Rle4IndexPastTableRefused", rle4, 2, 1, {2, 0x05, 0, 1}, false, {}},
};

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Streams, BmpRle, ::testing::ValuesIn(rleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A negative height marks rows stored from the top. The same stream has to load with height 1
// first, so that the refusal can only come from the sign.
TEST(BmpRle, TopDownRleIsRefused) {
    const std::vector<uint8_t> upright = rleFile(rle8, 1, 1, {1, 1, 0, 1});
    ASSERT_TRUE(decodeAll(upright));
    const std::vector<uint8_t> topDown = rleFile(rle8, 1, -1, {1, 1, 0, 1});
    EXPECT_FALSE(decodeAll(topDown));
}

}  // namespace
