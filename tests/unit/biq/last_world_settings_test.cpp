// The map-dependent world facts of a written last-edition file, against expectations worked
// out by hand: the default world size (ties of area included), continent numbers past 255
// (both bytes of the tile's field), and bodies joined only across the x-wrap seam.
#include <gtest/gtest.h>
#include <climits>
#include <set>
#include "biq/last_map_of_game_file.h"
#include "biq/last_scenario_build.h"
#include "biq/world_sizes.h"
#include "test_support.h"

namespace {

using testing_support::int16At;
using testing_support::int32At;

// Offsets of a written map-only file (header 736, WCHR 64, WMAP 284, then TILE).
constexpr size_t worldSizeAt = 796, distanceAt = 928, civsAt = 932, landBodiesAt = 920;
constexpr size_t tileTagAt = 1084, firstTileAt = 1092, tileRecordBytes = 49, continentInRecord = 24;

struct Body {
    int32_t landClass, tiles;
    bool operator==(const Body& o) const { return landClass == o.landClass && tiles == o.tiles; }
};
std::ostream& operator<<(std::ostream& out, const Body& b) { return out << "(" << b.landClass << ", " << b.tiles << ")"; }

// The CONT records of a file of `tiles` tiles, read from its bytes.
std::vector<Body> contRecords(const std::vector<uint8_t>& file, size_t tiles) {
    const size_t at = tileTagAt + 8 + tileRecordBytes * tiles;
    EXPECT_EQ(std::string(file.begin() + ptrdiff_t(at), file.begin() + ptrdiff_t(at) + 4), "CONT");
    std::vector<Body> bodies;
    for (int32_t k = 0; k < int32At(file, at + 4); ++k) {
        const size_t record = at + 8 + 12 * size_t(k);
        EXPECT_EQ(int32At(file, record), 8);
        bodies.push_back({int32At(file, record + 4), int32At(file, record + 8)});
    }
    return bodies;
}

// The continent number of tile record i, as the file stores it (16 bits, little-endian).
int32_t continentOfTile(const std::vector<uint8_t>& file, size_t i) {
    return uint16_t(int16At(file, firstTileAt + tileRecordBytes * i + continentInRecord));
}

// A map of one code everywhere, in the last edition's codes.
LastMap filledMap(int32_t width, int32_t height, uint8_t code) {
    return {width, height, std::vector<uint8_t>(size_t(width) * size_t(height) / 2, code)};
}

// The default world sizes have the areas 60^2 = 3,600, 80^2 = 6,400, 100^2 = 10,000,
// 130^2 = 16,900 and 160^2 = 25,600; halfway between two, the smaller one is taken.
TEST(DefaultWorldSize, IsTheSizeOfNearestAreaAndTheSmallerOnATie) {
    const struct { int32_t width, height, expected; } cases[] = {
        {16, 16, 0},     {60, 60, 0},     {80, 80, 1},      {100, 100, 2},   {130, 130, 3},  {160, 160, 4},
        {362, 180, 4},   {100, 50, 0},    {98, 50, 0},      {100, 51, 1},    // 5,000 ties Tiny and Small
        {100, 82, 1},    {100, 83, 2},    {82, 100, 1},     // 8,200 ties Small and Standard
        {269, 50, 2},    {270, 50, 3},    // 13,450 ties Standard and Large
        {250, 85, 3},    {252, 85, 4},    // 21,250 ties Large and Huge
    };
    for (const auto& c : cases)
        EXPECT_EQ(nearestWorldSize(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

TEST(DefaultWorldSize, ATieIsWrittenAsTheSmallerSizeWithItsDistanceAndCivs) {
    const LastScenarioBuild build = buildLastScenario(filledMap(100, 50, 0xDD), {});
    ASSERT_FALSE(build.bytes.empty()) << build.report.refusal;
    EXPECT_EQ(int32At(build.bytes, worldSizeAt), 0);
    EXPECT_EQ(int32At(build.bytes, distanceAt), 11);  // Tiny: distance 11 between 4 civilisations
    EXPECT_EQ(int32At(build.bytes, civsAt), 4);
    EXPECT_EQ(build.report.worldSize, 0);
}

// 80 x 64 of coast with a grassland tile at every x = 4i of every row y = 4j: no two of
// them are neighbours (x +- 1 on the rows between, x +- 2 is coast, y +- 2 are rows of
// coast), so there are 20 x 16 = 320 one-tile islands and one body of water. Numbers 256 to
// 320 need the continent field's high byte.
// The five default world sizes are 0 tiny .. 4 huge (docs/formats.md): the writer refuses
// any other, and a file holding another gives no world size to write like it.
TEST(DefaultWorldSize, OnlyTheFiveSizesAreWrittenOrTakenFromAFile) {
    const struct {
        int32_t index;
        bool isSize;
    } cases[] = {{-1, false}, {0, true}, {2, true}, {4, true}, {5, false}, {INT32_MIN, false}, {INT32_MAX, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        LastEditionOptions options;
        options.worldSize = c.index;
        const LastScenarioBuild build = buildLastScenario(filledMap(32, 16, 0xDD), options);
        EXPECT_EQ(build.report.refusal.empty(), c.isSize) << build.report.refusal;
        if (c.isSize) {
            EXPECT_EQ(int32At(build.bytes, worldSizeAt), c.index);
        }
        ScenarioWorld world;
        world.worldSize = c.index;
        EXPECT_EQ(lastOptionsLike(world).worldSize, c.isSize ? std::optional<int32_t>(c.index) : std::nullopt);
    }
}

TEST(ContinentNumbers, BeyondTwoHundredAndFiftyFiveKeepBothBytes) {
    LastMap map = filledMap(80, 64, 0xBB);
    std::vector<size_t> islands;
    for (int32_t y = 0; y < 64; y += 4)
        for (int32_t x = 0; x < 80; x += 4) islands.push_back(map.indexOf(x, y));
    for (size_t i : islands) map.codes[i] = 0x22;
    const LastScenarioBuild build = buildLastScenario(map, {});
    ASSERT_FALSE(build.bytes.empty()) << build.report.refusal;
    ASSERT_TRUE(build.report.repairs.empty());

    std::vector<Body> expected(320, Body{1, 1});
    expected.push_back({0, 2560 - 320});
    EXPECT_EQ(contRecords(build.bytes, map.tileCount()), expected);
    EXPECT_EQ(int32At(build.bytes, landBodiesAt), 320);
    // Land bodies come first: the islands take the numbers 0 to 319, one each, in some order
    // of the runtime's sort; the water is number 320.
    std::set<int32_t> islandNumbers;
    for (size_t i : islands) islandNumbers.insert(continentOfTile(build.bytes, i));
    EXPECT_EQ(islandNumbers.size(), 320u);
    EXPECT_EQ(*islandNumbers.begin(), 0);
    EXPECT_EQ(*islandNumbers.rbegin(), 319);
    int64_t waterElsewhere = 0;
    for (size_t i = 0; i < map.tileCount(); ++i)
        if (map.codes[i] == 0xBB) waterElsewhere += continentOfTile(build.bytes, i) != 320;
    EXPECT_EQ(waterElsewhere, 0);
}

// Two land tiles of a 32 x 16 coast map that are neighbours only across the x-wrap seam: one
// body of two tiles on a map that wraps, two bodies of one tile on one that does not. Land
// connects through (x +- 1, y +- 1), (x +- 2, y) and (x, y +- 2); tiles lie at x + y even.
TEST(ContinentNumbers, LandJoinedOnlyAcrossTheSeamIsOneBodyWhereTheMapWraps) {
    const struct { const char* joint; int32_t x1, y1, x2, y2; } cases[] = {
        {"left and right ends of a row: (0, 6) and (30, 6)", 0, 6, 30, 6},
        {"up-left across the seam: (0, 6) and (31, 5)", 0, 6, 31, 5},
        {"up-right across the seam: (31, 7) and (0, 6)", 31, 7, 0, 6},
    };
    for (const auto& c : cases) {
        for (const bool xWrap : {true, false}) {
            SCOPED_TRACE(std::string(c.joint) + (xWrap ? ", wrapping" : ", not wrapping"));
            LastMap map = filledMap(32, 16, 0xBB);
            map.codes[map.indexOf(c.x1, c.y1)] = 0x22;
            map.codes[map.indexOf(c.x2, c.y2)] = 0x22;
            LastEditionOptions options;
            options.xWrap = xWrap;
            const LastScenarioBuild build = buildLastScenario(map, options);
            ASSERT_FALSE(build.bytes.empty()) << build.report.refusal;
            ASSERT_TRUE(build.report.repairs.empty());
            const std::vector<Body> expected =
                xWrap ? std::vector<Body>{{1, 2}, {0, 254}} : std::vector<Body>{{1, 1}, {1, 1}, {0, 254}};
            EXPECT_EQ(contRecords(build.bytes, map.tileCount()), expected);
            EXPECT_EQ(int32At(build.bytes, landBodiesAt), xWrap ? 1 : 2);
            const int32_t first = continentOfTile(build.bytes, map.indexOf(c.x1, c.y1));
            const int32_t second = continentOfTile(build.bytes, map.indexOf(c.x2, c.y2));
            EXPECT_EQ(first == second, xWrap) << first << " and " << second;
        }
    }
}

}  // namespace
