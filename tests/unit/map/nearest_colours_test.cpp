// Matching by looks: the numbers for the built-in palette (why 6), each way a pixel
// is matched, the neighbour fill's rounds and tie-break, and the pixels that match nothing.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "image/cielab.h"
#include "map/last_terrain_slots.h"
#include "map/nearest_colours.h"
#include "map/terrain_palette.h"
#include "test_support.h"

using namespace testing_support;

namespace {

// A channel stored in `bits` bits, `rounded` to the nearest value or cut to the high bits
// (ImageMagick does either), and read back either scaled to the nearest 8-bit value or
// shifted up alone, as decoders do.
uint8_t throughBits(uint8_t channel, int bits, bool rounded, bool scaled) {
    const int top = (1 << bits) - 1;
    const int stored = rounded ? (channel * top + 127) / 255 : channel >> (8 - bits);
    return uint8_t(scaled ? (stored * 255 + top / 2) / top : stored << (8 - bits));
}
ColourRef throughRgb565(ColourRef c, bool rounded, bool scaled) {
    return makeColour(throughBits(redOf(c), 5, rounded, scaled), throughBits(greenOf(c), 6, rounded, scaled),
                      throughBits(blueOf(c), 5, rounded, scaled));
}

class NearestPaletteTest : public ProgramStateTest {};

TEST_F(NearestPaletteTest, TheClosestTwoTerrainColoursAreForestOverPlainsAndOverGrassland) {
    const std::vector<MatchedColour> colours = matchedTerrainColours(true);
    ASSERT_EQ(colours.size(), 16u);
    double closest = 1e9;
    std::pair<std::string, std::string> pair;
    for (size_t i = 0; i < colours.size(); ++i) {
        for (size_t j = i + 1; j < colours.size(); ++j) {
            const double d = deltaE76(colours[i].colour, colours[j].colour);
            if (d < closest) {
                closest = d;
                pair = {colours[i].name, colours[j].name};
            }
        }
    }
    EXPECT_NEAR(closest, 11.8, 0.05);
    EXPECT_EQ(pair.first, "forest/plains");
    EXPECT_EQ(pair.second, "forest/grass");
    EXPECT_GT(closest, 2 * defaultNearestWithin - 0.5);
}

TEST_F(NearestPaletteTest, ARgb565CopyMovesEveryColourByLessThanTheTolerance) {
    // The bounds: at most 3.0 rounded, 5.7 truncated; the largest move measured here
    // is 3.0 (rounded or cut, read back shifted), for volcano.
    double rounded = 0, truncated = 0;
    for (const MatchedColour& c : matchedTerrainColours(true)) {
        for (const bool scaled : {true, false}) {
            rounded = std::max(rounded, deltaE76(c.colour, throughRgb565(c.colour, true, scaled)));
            truncated = std::max(truncated, deltaE76(c.colour, throughRgb565(c.colour, false, scaled)));
        }
    }
    EXPECT_LE(rounded, 3.05);
    EXPECT_LE(truncated, 5.75);
    EXPECT_GT(truncated, 2.0);  // the copy does move the colours: exact matching fails it
    EXPECT_LT(std::max(rounded, truncated), defaultNearestWithin);
}

TEST_F(NearestPaletteTest, TheEditionsMatchTheirOwnTerrainColours) {
    const std::vector<MatchedColour> first = matchedTerrainColours(false);
    ASSERT_EQ(first.size(), 14u);
    EXPECT_EQ(first[0].colour, builtInPalette()[0]);
    EXPECT_EQ(first[13].colour, builtInPalette()[13]);
    const std::vector<MatchedColour> last = matchedTerrainColours(true);
    EXPECT_EQ(last[14].colour, lastTerrainColours[0]);
    EXPECT_EQ(last[15].colour, lastTerrainColours[1]);
    for (const MatchedColour& c : last) {
        EXPECT_NE(c.colour, builtInPalette()[unitMarkerSlot]);
        EXPECT_NE(c.colour, builtInPalette()[cityMarkerSlot]);
    }
}

// Two colours far apart, and colours of known distance from the first.
const ColourRef grey = makeColour(128, 128, 128);
const ColourRef blue = makeColour(0, 0, 200);
const std::vector<MatchedColour> twoColours = {{grey, "grey"}, {blue, "blue"}};
// Greys differ in lightness alone: 128 -> 134 is about 2.4 in L, 128 -> 146 about 7.
const ColourRef nearGrey = makeColour(134, 134, 134);
const ColourRef farGrey = makeColour(146, 146, 146);

Surface surfaceOf(int32_t width, int32_t height, std::vector<ColourRef> pixels) {
    return Surface{width, height, std::move(pixels)};
}

TEST(NearestColoursTest, TheDistancesOfTheFixtureAreAsTheyAreMeant) {
    ASSERT_LT(deltaE76(grey, nearGrey), 3.0);
    ASSERT_GT(deltaE76(grey, farGrey), 6.5);
    ASSERT_LT(deltaE76(grey, farGrey), 8.0);
}

TEST(NearestColoursTest, EachPixelIsMatchedExactlyNearestOrFromItsNeighbours) {
    // Columns 0, 2 are sampled. Row 0: exact grey, near grey; row 1: far grey (beside grey:
    // from its neighbours), blue.
    Surface s = surfaceOf(4, 2, {grey, nearGrey, nearGrey, blue,  //
                                 farGrey, grey, blue, blue});
    const NearestMatching m = matchNearestColours(s, twoColours, 6.0);
    EXPECT_EQ(s.pixels, (std::vector<ColourRef>{grey, grey, grey, blue, grey, grey, blue, blue}));
    EXPECT_EQ(m.sampled, 4);
    EXPECT_EQ(m.unmatched, 0);
    // (0, 0) exact, (2, 0) nearest, (0, 1) from neighbours; (2, 1) exact blue.
    EXPECT_EQ(m.counts[0], (MatchCounts{1, 1, 1}));
    EXPECT_EQ(m.counts[1], (MatchCounts{1, 0, 0}));
}

TEST(NearestColoursTest, TheToleranceDecidesWhatIsNear) {
    for (const double within : {6.0, 8.0}) {
        Surface s = surfaceOf(1, 1, {farGrey});
        const NearestMatching m = matchNearestColours(s, twoColours, within);
        const bool near = within == 8.0;
        EXPECT_EQ(m.unmatched, near ? 0 : 1) << within;
        EXPECT_EQ(s.pixels[0], near ? grey : farGrey) << within;
        EXPECT_EQ(nearestColour(farGrey, twoColours, within).has_value(), near) << within;
    }
    const std::optional<NearestColour> n = nearestColour(nearGrey, twoColours, 6.0);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->index, 0u);
    EXPECT_NEAR(n->deltaE, deltaE76(grey, nearGrey), 1e-9);
}

TEST(NearestColoursTest, APixelOfNoVisibleColourMatchesNothingButMayTakeANeighbours) {
    const std::vector<MatchedColour> black = {{makeColour(0, 0, 0), "black"}};
    const ColourRef transparent = 0xFF000000;  // black, were the high byte not set
    Surface alone = surfaceOf(1, 1, {transparent});
    EXPECT_EQ(matchNearestColours(alone, black, 6.0).unmatched, 1);
    EXPECT_EQ(alone.pixels[0], transparent);
    EXPECT_FALSE(nearestColour(transparent, black, 6.0));
    Surface beside = surfaceOf(2, 1, {transparent, makeColour(0, 0, 0)});
    const NearestMatching m = matchNearestColours(beside, black, 6.0);
    EXPECT_EQ(m.counts[0], (MatchCounts{0, 0, 1}));
    EXPECT_EQ(beside.pixels[0], makeColour(0, 0, 0));
    // A palette slot outside its palette image matches nothing, not even its own value.
    Surface invalid = surfaceOf(1, 1, {invalidColour});
    EXPECT_EQ(matchNearestColours(invalid, {{invalidColour, "none"}}, 6.0).unmatched, 1);
}

TEST(NearestColoursTest, TheMostCommonNeighbourWinsThenTheNearestToThePixelsOwnColour) {
    const ColourRef between = makeColour(64, 64, 180);  // nearer blue than grey
    // Centre pixel: three grey neighbours against two blue ones.
    Surface most = surfaceOf(3, 3, {grey, grey, grey,  //
                                    blue, between, blue,  //
                                    between, between, between});
    matchNearestColours(most, twoColours, 6.0);
    EXPECT_EQ(most.pixels[4], grey);
    // Two against two: the one the pixel looks more like, either way round.
    for (const ColourRef own : {between, makeColour(140, 140, 150)}) {
        Surface tie = surfaceOf(3, 1, {grey, own, blue});
        matchNearestColours(tie, twoColours, 6.0);
        EXPECT_EQ(tie.pixels[1], own == between ? blue : grey);
    }
    // Equally near (a pixel of no colour of its own): the first of the list.
    Surface none = surfaceOf(3, 1, {blue, 0xFF000000, grey});
    matchNearestColours(none, twoColours, 6.0);
    EXPECT_EQ(none.pixels[1], grey);
}

TEST(NearestColoursTest, RoundsDecideOnTheMatchesOfTheRoundBefore) {
    // Round 1 fills (1) from grey and (3) from blue; round 2 finds (2) between a grey and a
    // blue neighbour and takes blue, which it looks more like. Filled in place from the left
    // it would have become grey.
    const ColourRef blueish = makeColour(40, 40, 190);
    ASSERT_LT(deltaE76(blueish, blue), deltaE76(blueish, grey));
    Surface row = surfaceOf(5, 1, {grey, blueish, blueish, blueish, blue});
    const NearestMatching m = matchNearestColours(row, twoColours, 6.0);
    EXPECT_EQ(row.pixels, (std::vector<ColourRef>{grey, grey, blue, blue, blue}));
    EXPECT_EQ(m.counts[1], (MatchCounts{1, 0, 1}));  // (4) exact, (2) from neighbours
    EXPECT_EQ(m.counts[0], (MatchCounts{1, 0, 0}));
}

TEST(NearestColoursTest, FillingReachesEveryPixelConnectedToAMatchedOne) {
    std::vector<ColourRef> pixels(size_t(40) * 30, makeColour(250, 10, 10));
    pixels[size_t(29) * 40 + 39] = blue;
    Surface s = surfaceOf(40, 30, pixels);
    const NearestMatching m = matchNearestColours(s, twoColours, 6.0);
    EXPECT_TRUE(std::all_of(s.pixels.begin(), s.pixels.end(), [](ColourRef c) { return c == blue; }));
    EXPECT_EQ(m.unmatched, 0);
    EXPECT_EQ(m.counts[1].neighbours, 20 * 30 - 0);  // (39, 29) is not sampled
    // With no matched pixel nothing changes.
    Surface red = surfaceOf(4, 4, std::vector<ColourRef>(16, makeColour(250, 10, 10)));
    EXPECT_EQ(matchNearestColours(red, twoColours, 6.0).unmatched, 8);
    EXPECT_EQ(red.pixels[5], makeColour(250, 10, 10));
}

}  // namespace
