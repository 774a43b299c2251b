/*
 * Pins globeAspect to exact float quotients, with 0 and 0 / 0 turned into 1 and a positive
 * infinity let through.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "preview/globe.h"

namespace {

TEST(GlobeAspectTest, WidthOverHeightWithZeroAndNotANumberMadeOne) {
    const struct {
        int32_t width, height;
        float aspect;
    } views[] = {
        {325, 325, 1.0f}, {650, 325, 2.0f}, {317, 279, 317.0f / 279.0f}, {1, 4, 0.25f},
        {0, 325, 1.0f},  // zero
        {0, 0, 1.0f},    // 0 / 0: not a number
    };
    for (const auto& v : views) {
        // Names the failing view in the output, as the loop's expectations share one line of code.
        SCOPED_TRACE(std::to_string(v.width) + " x " + std::to_string(v.height));
        EXPECT_EQ(globeAspect(v.width, v.height), v.aspect);
    }
}

TEST(GlobeAspectTest, AViewOfNoHeightPassesTheInfiniteQuotientOn) {
    const float aspect = globeAspect(325, 0);
    EXPECT_TRUE(std::isinf(aspect));
    EXPECT_GT(aspect, 0.0f);
}

}  // namespace
