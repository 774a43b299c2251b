// The check report as text (what "tilewerk check" prints and the window shows) and the tiles
// the window marks after "Check Map".
#include <gtest/gtest.h>
#include "report/check_report.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"
#include "test_support.h"

using namespace testing_support;

// Where gtest looks for it: beside the type.
static void PrintTo(const CheckedTile& t, std::ostream* out) {
    *out << "(" << t.x << ", " << t.y << ")";
}

namespace {

using CheckReportTest = ProgramStateTest;

constexpr ColourRef ocean = 0x524100, grassland = 0x298E84, stray = 0x030201, marsh = 0x809070;

Surface oceanMap(int32_t width, int32_t height) {
    return Surface{width, height, std::vector<ColourRef>(size_t(width) * size_t(height), ocean)};
}

LastEditionOptions terrainOnly() {
    LastEditionOptions options;
    options.terrainOnly = true;
    return options;
}

// Written out by hand: a 16 x 16 ocean with one stray pixel and a stray in an odd column,
// which is never sampled; of terrain only, so that convert would write no features.
TEST_F(CheckReportTest, TheLastEditionsTextOfAMapWithoutLand) {
    Surface map = oceanMap(16, 16);
    setSurfacePixel(map, 4, 2, stray);
    setSurfacePixel(map, 5, 2, 0x0000FF);
    const CheckReport report = lastEditionCheckReport("sea.bmp", map, terrainOnly());
    EXPECT_TRUE(report.convertWouldWrite);
    EXPECT_EQ(report.text,
              "sea.bmp: 16x16, allowed for the last edition (128 tiles)\n"
              "Sampled pixels by terrain slot:\n"
              "   0 desert        #E7DF41        0\n"
              "   1 plains        #CEA64A        0\n"
              "   2 grassland     #848E29        0\n"
              "   3 tundra        #D6E7E7        0\n"
              "   4 flood plain   #EFEFB5        0\n"
              "   5 hills         #AB6321        0\n"
              "   6 mountains     #523010        0\n"
              "   7 forest/plains #50831F        0\n"
              "   8 forest/grass  #5A7929        0\n"
              "   9 forest/tundra #96FA96        0\n"
              "  10 jungle        #3D653D        0\n"
              "  11 sea           #107984        0\n"
              "  12 coast         #189E9C        0\n"
              "  13 ocean         #004152      127\n"
              "     marsh         #709080        0\n"
              "     volcano       #FF6020        0\n"
              "Colours that match no terrain (written as ocean):\n"
              "  #010203        1 pixel, first at (4, 2)\n"
              "No tile needs a repair: the game can draw every junction.\n"
              "Features convert would write:\n"
              "Terrain only: no resources, rivers, goody huts or start locations.\n");
}

TEST_F(CheckReportTest, ASizeTheLastEditionRefusesIsSaidAndNoRepairIsLookedFor) {
    const CheckReport report = lastEditionCheckReport("thin.bmp", oceanMap(16, 14), LastEditionOptions{});
    EXPECT_FALSE(report.convertWouldWrite);
    EXPECT_EQ(report.text.rfind("thin.bmp: 16x14, not allowed for the last edition: ", 0), 0u) << report.text;
    EXPECT_EQ(report.text.find("repair"), std::string::npos) << report.text;
    EXPECT_EQ(report.text.find("Features"), std::string::npos) << report.text;
}

TEST_F(CheckReportTest, TheFirstEditionNamesTheMapSizeOrItsAbsence) {
    const CheckReport tiny = firstEditionCheckReport("tiny.bmp", oceanMap(60, 60));
    EXPECT_TRUE(tiny.convertWouldWrite);
    EXPECT_EQ(tiny.text.substr(0, tiny.text.find('\n')), "tiny.bmp: 60x60, map size Tiny");
    EXPECT_NE(tiny.text.find("  13 ocean         #004152     1800\n"), std::string::npos) << tiny.text;
    EXPECT_NE(tiny.text.find("Every sampled colour matches a terrain slot.\n"), std::string::npos);
    const CheckReport other = firstEditionCheckReport("flat.bmp", oceanMap(60, 40));
    EXPECT_FALSE(other.convertWouldWrite);
    EXPECT_EQ(other.text.substr(0, other.text.find('\n')),
              "flat.bmp: 60x40, not a valid map size (60, 80, 100, 140, 180 or 256, square)");
}

// Every sampled pixel of a stray colour (not only the first), never one of an odd column.
TEST_F(CheckReportTest, EveryStrayPixelIsATileConcerned) {
    Surface map = oceanMap(16, 16);
    for (const auto& [x, y] : {std::pair{10, 2}, {4, 2}, {0, 9}}) setSurfacePixel(map, x, y, stray);
    setSurfacePixel(map, 7, 3, stray);
    const LastMapCheck check = checkLastMap(map, true);
    EXPECT_EQ(tilesConcerned(map, check), (std::vector<CheckedTile>{{4, 2}, {10, 2}, {0, 9}}));
}

// Marsh and volcano are terrain of the last edition, not stray colours; the markers are.
TEST_F(CheckReportTest, MarshAndVolcanoAreCountedAndNotStray) {
    Surface map = oceanMap(16, 16);
    setSurfacePixel(map, 6, 12, marsh);
    setSurfacePixel(map, 8, 12, marsh);
    setSurfacePixel(map, 2, 2, terrainPalette[unitMarkerSlot]);
    const LastMapCheck check = checkLastMap(map, true);
    EXPECT_EQ(check.lastSlotCounts, (std::array<int64_t, 2>{2, 0}));
    ASSERT_EQ(check.stray.size(), 1u);
    EXPECT_EQ(check.stray[0].colour, terrainPalette[unitMarkerSlot]);
}

// One grassland tile in an odd row, tile (7, 5) of the diamond grid at pixels (6, 5)-(7, 5):
// the ocean on its 8 neighbours, (x +- 1, y +- 1), (x +- 2, y) and (x, y +- 2), becomes
// coast. Those are tiles (6, 4) (8, 4) (6, 6) (8, 6) (5, 5) (9, 5) (7, 3) (7, 7); in pixels
// of the pair their terrain is sampled from, x - y mod 2. A stray pixel that is one of them
// is given once.
TEST_F(CheckReportTest, EveryTileTheWriterWouldRepairIsATileConcerned) {
    Surface map = oceanMap(16, 16);
    setSurfacePixel(map, 6, 5, grassland);
    setSurfacePixel(map, 7, 5, grassland);
    setSurfacePixel(map, 8, 4, stray);
    const LastMapCheck check = checkLastMap(map, false);
    EXPECT_EQ(check.repairs.repairs.size(), 8u);
    EXPECT_EQ(tilesConcerned(map, check),
              (std::vector<CheckedTile>{{6, 3}, {6, 4}, {8, 4}, {4, 5}, {8, 5}, {6, 6}, {8, 6}, {6, 7}}));
}

}  // namespace
