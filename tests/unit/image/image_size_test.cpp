/*
 * Checks the limits of isSensibleImageSize from both sides: each side must lie between 1 and 8192,
 * and the area may not exceed 4096 x 4096.
 */
#include <gtest/gtest.h>

#include "image/image.h"

namespace {

struct SizeCase {
    int64_t width, height;
    bool sensible;
};

class ImageSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ImageSize, AcceptsOnlyPicturesWeCanHold) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(isSensibleImageSize(c.width, c.height), c.sensible)
        << c.width << " x " << c.height;
}

// 8192 x 2048 is also 16777216 pixels, so it passes and one more row fails. Sides of 2^40 would
// multiply to 2^80, past int64_t, and must still be refused.
INSTANTIATE_TEST_SUITE_P(
    Limits, ImageSize,
    ::testing::Values(SizeCase{1, 1, true}, SizeCase{0, 1, false}, SizeCase{1, 0, false},
                      SizeCase{-1, 5, false}, SizeCase{5, -1, false},
                      SizeCase{8192, 1, true}, SizeCase{8193, 1, false},
                      SizeCase{1, 8192, true}, SizeCase{1, 8193, false},
                      SizeCase{4096, 4096, true}, SizeCase{4097, 4096, false},
                      SizeCase{8192, 2048, true}, SizeCase{8192, 2049, false},
                      SizeCase{int64_t(1) << 40, int64_t(1) << 40, false},
                      SizeCase{INT64_MIN, INT64_MIN, false}));

}  // namespace
