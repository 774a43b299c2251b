// The rows shared by BMP files and the globe's texture block, with bytes worked out by hand.
#include <gtest/gtest.h>
#include <vector>
#include "image/bgr24_rows.h"

namespace {

TEST(Bgr24Rows, RowBytesAreThreePerPixelRoundedUpToFour) {
    const struct {
        int64_t width, bytes;
    } cases[] = {{0, 0}, {1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {100, 300}, {int64_t(1) << 31, 6442450944}};
    for (const auto& c : cases) EXPECT_EQ(bgr24RowBytes(c.width), c.bytes) << c.width;
}

TEST(Bgr24Rows, BottomRowFirstBlueGreenRedAndZeroPadding) {
    // Two rows of three: top (1,2,3) (4,5,6) (7,8,9), bottom (10,11,12) (13,14,15) (16,17,18).
    const std::vector<ColourRef> pixels{makeColour(1, 2, 3),    makeColour(4, 5, 6),    makeColour(7, 8, 9),
                                        makeColour(10, 11, 12), makeColour(13, 14, 15), makeColour(16, 17, 18)};
    std::vector<uint8_t> out(24, 0xAA);  // the padding must be written, not left
    packBgr24Rows(pixels.data(), 3, 2, out.data());
    EXPECT_EQ(out, (std::vector<uint8_t>{12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0,  //
                                         3,  2,  1,  6,  5,  4,  9,  8,  7,  0, 0, 0}));
}

}  // namespace
