// CIELAB of sRGB colours under D65 against published reference values (the sRGB primaries,
// white, black and mid grey), and the 1976 distance against the distance of those values.
#include <gtest/gtest.h>
#include <cmath>
#include "image/cielab.h"

namespace {

struct Reference {
    ColourRef colour;
    Lab lab;
};
// Reference values for sRGB (D65, 2 degree observer), as colour calculators publish them.
const Reference references[] = {
    {makeColour(255, 255, 255), {100.0, 0.0, 0.0}},
    {makeColour(0, 0, 0), {0.0, 0.0, 0.0}},
    {makeColour(255, 0, 0), {53.2408, 80.0925, 67.2032}},
    {makeColour(0, 255, 0), {87.7347, -86.1827, 83.1793}},
    {makeColour(0, 0, 255), {32.2970, 79.1875, -107.8602}},
    {makeColour(128, 128, 128), {53.5850, 0.0, 0.0}},
};

double referenceDistance(const Lab& x, const Lab& y) {
    const double dl = x.l - y.l, da = x.a - y.a, db = x.b - y.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

TEST(CieLabTest, SrgbColoursHaveTheirPublishedLabValues) {
    for (const Reference& r : references) {
        SCOPED_TRACE(r.colour);
        const Lab lab = labOf(r.colour);
        EXPECT_NEAR(lab.l, r.lab.l, 0.01);
        EXPECT_NEAR(lab.a, r.lab.a, 0.01);
        EXPECT_NEAR(lab.b, r.lab.b, 0.01);
    }
}

TEST(CieLabTest, DeltaE76IsTheDistanceOfTheLabValues) {
    for (const Reference& x : references) {
        for (const Reference& y : references) {
            EXPECT_NEAR(deltaE76(x.colour, y.colour), referenceDistance(x.lab, y.lab), 0.02);
        }
    }
    // Red to green and white to black, as tables of the 1976 difference give them.
    EXPECT_NEAR(deltaE76(makeColour(255, 0, 0), makeColour(0, 255, 0)), 170.57, 0.02);
    EXPECT_NEAR(deltaE76(makeColour(255, 255, 255), makeColour(0, 0, 0)), 100.0, 0.01);
}

TEST(CieLabTest, TheHighByteDoesNotCount) {
    EXPECT_DOUBLE_EQ(deltaE76(0xFF00FF00u, 0x0000FF00u), 0.0);
}

}  // namespace
