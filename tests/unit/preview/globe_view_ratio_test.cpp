#include <gtest/gtest.h>
#include <cmath>
#include "preview/globe.h"

// The globe's perspective takes the view's width over its height; a quotient of zero or not a
// number is made 1, an infinite one is passed on.

namespace {

TEST(GlobeViewRatio, WidthOverHeightWithZeroAndNotANumberMadeOne) {
    const struct {
        int32_t width, height;
        float ratio;
    } views[] = {
        {325, 325, 1.0f}, {650, 325, 2.0f}, {317, 279, 317.0f / 279.0f}, {1, 4, 0.25f},
        {0, 325, 1.0f},  // zero
        {0, 0, 1.0f},    // 0 / 0: not a number
    };
    for (const auto& v : views) {
        SCOPED_TRACE(std::to_string(v.width) + " x " + std::to_string(v.height));
        EXPECT_EQ(globeAspect(v.width, v.height), v.ratio);
    }
}

TEST(GlobeViewRatio, AViewOfNoHeightPassesTheInfiniteQuotientOn) {
    const float ratio = globeAspect(325, 0);
    EXPECT_TRUE(std::isinf(ratio));
    EXPECT_GT(ratio, 0.0f);
}

}  // namespace
