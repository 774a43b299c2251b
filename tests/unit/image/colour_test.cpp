// The colour reference's byte order and its 0x00RRGGBB form, worked out by hand.
#include <gtest/gtest.h>
#include "image/colour.h"

namespace {

TEST(Colour, ReferencesHoldRedLowThenGreenThenBlue) {
    const ColourRef c = makeColour(0x12, 0x34, 0x56);
    EXPECT_EQ(c, 0x00563412u);
    EXPECT_EQ(redOf(c), 0x12);
    EXPECT_EQ(greenOf(c), 0x34);
    EXPECT_EQ(blueOf(c), 0x56);
}

TEST(Colour, XrgbPutsRedHighAndBlueLow) {
    EXPECT_EQ(xrgbOf(makeColour(0x12, 0x34, 0x56)), 0x00123456u);
    EXPECT_EQ(xrgbOf(makeColour(0xFF, 0, 0)), 0x00FF0000u);
    EXPECT_EQ(xrgbOf(whiteColour), 0x00FFFFFFu);
}

}  // namespace
