/*
 * Checks how refreshOverlays turns the chosen player and the two tick boxes into marker pixels on
 * the display surface. The player text becomes a number, the leader table turns that into an owner
 * value, and units and cities with that owner are marked over a copy of the terrain. Terrain,
 * palette, lists and the headless record are shared global state, which the fixture sets to a
 * plain 10 x 10 map before each test.
 */
#include <gtest/gtest.h>
#include "gamefiles/game_records.h"
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "platform/headless_record.h"
#include "preview/overlays.h"
#include "test_support.h"

using namespace testing_support;

namespace {

constexpr ColourRef land = 0x00336699;

class OverlaysTest : public ProgramStateTest {
protected:
    // The two marker colours differ from each other and from land, so a pixel tells whether a
    // unit, a city or nothing was drawn there.
    void SetUp() override {
        ProgramStateTest::SetUp();
        leaderList.clear();
        unitList.clear();
        cityList.clear();
        adoptSurfaceImage(terrainSurface, solidImage(10, 10, land));
        resizeSurface(displaySurface, 10, 10);
        terrainPalette[unitMarkerSlot] = 0x000000AA;
        terrainPalette[cityMarkerSlot] = 0x0000BB00;
    }
    // Sets the controls first, because refreshOverlays takes the selection and both ticks from the
    // headless record.
    void choose(const std::string& text, bool units, bool cities) {
        headlessRecord().selectedPlayerText = text;
        headlessRecord().showUnitsTicked = units;
        headlessRecord().showCitiesTicked = cities;
        refreshOverlays();
    }
    ColourRef shown(int32_t x, int32_t y) { return getSurfacePixel(displaySurface, x, y); }
    // Counts whatever is not land, so a marker in an unexpected place is noticed even when no test
    // looks at that pixel.
    int64_t markedPixels() {
        int64_t n = 0;
        for (ColourRef c : displaySurface.pixels) n += c != land;
        return n;
    }
    static CityRecord city(uint16_t x, uint16_t y, uint8_t owner) { return CityRecord{x, y, owner, "Town", 1}; }
};

TEST_F(OverlaysTest, MarksTheChosenPlayersUnitsAndCitiesThroughTheLeaderTable) {
    // Each entry is {owner value, player number}. Choosing "3" gives owner 7, which matches two
    // units and one city: three marked pixels.
    leaderList = {{7, 3}, {2, 1}};  // player 3 owns as 7, player 1 as 2
    unitList = {{1, 1, 7, 0}, {2, 2, 2, 0}, {3, 3, 7, 5}};
    cityList = {city(4, 4, 7), city(5, 5, 2)};
    choose("3", true, true);
    EXPECT_EQ(shown(1, 1), unitMarkerColour());
    EXPECT_EQ(shown(3, 3), unitMarkerColour());
    EXPECT_EQ(shown(4, 4), cityMarkerColour());
    EXPECT_EQ(markedPixels(), 3);
    EXPECT_EQ(headlessRecord().repaintRequests, 1);
    EXPECT_EQ(terrainSurface.pixels, std::vector<ColourRef>(100, land));  // the terrain stays clean
}

// Player 1 appears twice, as 4 and then 6, and 6 is the answer. Number 5 has no entry and comes
// back as 5.
TEST_F(OverlaysTest, OwnerLookupLastEntryWinsAndUnknownNumbersStandForThemselves) {
    leaderList = {{4, 1}, {6, 1}, {9, 2}};
    const std::pair<int32_t, int32_t> cases[] = {{1, 6}, {2, 9}, {5, 5}, {0, 0}, {-1, -1}};
    for (auto [number, owner] : cases) EXPECT_EQ(lookupOwner(number), owner) << number;
    // An entry whose owner equals a later number is not chained: each is compared with n.
    leaderList = {{2, 1}, {3, 2}};
    // Following the result 2 into the second entry would wrongly give 3.
    EXPECT_EQ(lookupOwner(1), 2);
}

// Empty text reads as 0, and with an empty leader table 0 is its own owner value, so only the unit
// of owner 0 is marked.
TEST_F(OverlaysTest, NothingChosenMeansPlayerNumberZero) {
    unitList = {{0, 0, 0, 0}, {1, 0, 1, 0}};
    choose("", true, false);
    EXPECT_EQ(shown(0, 0), unitMarkerColour());
    EXPECT_EQ(shown(1, 0), land);
}

// Unit owners are compared at full width. Cutting 261 to a byte would give 5 and -1 would give
// 255, and the wrong cities would then be marked.
TEST_F(OverlaysTest, CityOwnersAreOneByteSoOwnerValuesBeyondItMarkOnlyUnits) {
    unitList = {{1, 1, 261, 0}, {2, 2, -1, 0}};
    cityList = {city(3, 3, 5), city(4, 4, 255), city(5, 5, 261 & 0xFF)};
    choose("5", true, true);
    EXPECT_EQ(shown(3, 3), cityMarkerColour());
    choose("261", true, true);
    EXPECT_EQ(shown(1, 1), unitMarkerColour());
    EXPECT_EQ(shown(5, 5), land);  // owner byte 5 is not 261
    EXPECT_EQ(shown(3, 3), land);
    choose("-1", true, true);
    EXPECT_EQ(shown(2, 2), unitMarkerColour());
    EXPECT_EQ(shown(4, 4), land);  // owner byte 255 is not -1
    choose("255", false, true);
    EXPECT_EQ(shown(4, 4), cityMarkerColour());
}

TEST_F(OverlaysTest, ACityIsDrawnOverAUnitOnTheSameTile) {
    unitList = {{6, 6, 3, 0}};
    cityList = {city(6, 6, 3)};
    choose("3", true, true);
    EXPECT_EQ(shown(6, 6), cityMarkerColour());
}

TEST_F(OverlaysTest, EachRefreshStartsFromTheCleanTerrain) {
    unitList = {{1, 1, 3, 0}};
    cityList = {city(2, 2, 3)};
    choose("3", true, true);
    ASSERT_EQ(markedPixels(), 2);
    choose("3", true, false);  // cities unticked: their marker goes, the unit's is drawn again
    EXPECT_EQ(shown(1, 1), unitMarkerColour());
    EXPECT_EQ(shown(2, 2), land);
    choose("4", true, true);  // another player: the first one's markers go
    EXPECT_EQ(markedPixels(), 0);
    choose("3", false, false);
    EXPECT_EQ(displaySurface.pixels, terrainSurface.pixels);
}

TEST_F(OverlaysTest, MarkersOutsideTheMapChangeNothing) {
    // With rows stored one after another, (10, 0) would land on pixel (0, 1) and (-1, 5) on (9,
    // 4), so each coordinate has to be checked by itself, not just the final index.
    unitList = {{10, 0, 3, 0}, {-1, 5, 3, 0}, {0, 10, 3, 0}, {INT32_MAX, INT32_MIN, 3, 0}};
    cityList = {city(10, 1, 3), city(65535, 65535, 3)};
    choose("3", true, true);
    EXPECT_EQ(markedPixels(), 0);
}

// Leading blanks and one sign are accepted, reading stops at the first non-digit, and no digits
// give 0. Values beyond 32 bits stop at the nearest limit.
TEST(PlayerNumberFromText, ReadsLikeAtol) {
    const std::pair<const char*, int32_t> cases[] = {
        {"", 0},      {"7", 7},        {"31", 31},   {"  12", 12},     {"\t+4", 4},
        {"-3", -3},   {"12abc", 12},   {"abc", 0},   {"- 3", 0},       {"+-3", 0},
        {"2147483647", INT32_MAX},     {"99999999999999999999", INT32_MAX},
        {"-2147483648", INT32_MIN},    {"-99999999999999999999", INT32_MIN},
    };
    for (auto [text, number] : cases) EXPECT_EQ(playerNumberFromText(text), number) << '"' << text << '"';
}

}  // namespace
