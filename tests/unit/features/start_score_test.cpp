// The score of a start location: food + shields + commerce of the 21 tiles of its radius,
// terrain and resources, bonus grassland not counted; by hand on small maps, and on the
// reference map, whose eight starts score 38 to 59 (docs/formats.md).
#include <gtest/gtest.h>
#include <filesystem>
#include "features/start_fairness.h"
#include "features/start_score.h"
#include "features/start_survey.h"
#include "../gamefiles/scenario_file_reading.h"
#include "test_support.h"

namespace {

// Starts are fair when the weakest scores at least 0.85 times the strongest: the boundary
// exactly, and one point under it.
TEST(StartScore, FairAtEightyFiveHundredthsOfTheStrongest) {
    const struct {
        int32_t weakest, strongest;
        bool fair;
    } cases[] = {{85, 100, true}, {84, 100, false}, {51, 60, true}, {50, 59, false}, {38, 59, false}, {40, 45, true}};
    for (const auto& c : cases)
        EXPECT_EQ((StartScores{c.weakest, c.strongest}.fair()), c.fair) << c.weakest << " of " << c.strongest;
}

TEST(StartScore, ByHandOnSmallMaps) {
    // 16 x 16 grassland (2 food a tile): 21 tiles score 42.
    const TileGrid flat(16, 16, false), wrapped(16, 16, true);
    std::vector<uint8_t> codes(128, 0x22);
    std::vector<int32_t> resources;
    const size_t middle = flat.indexOf(8, 8);
    EXPECT_EQ(tallyCityRadius(flat, codes, resources, middle).score, 42);
    EXPECT_EQ(tallyCityRadius(flat, codes, resources, middle).landTiles, 21);
    // Cattle (2/1/0) two steps away adds 3; one on the city's own tile too; one just outside
    // the radius, at (8, 12), nothing.
    resources.assign(128, -1);
    resources[flat.indexOf(10, 10)] = 19;
    resources[middle] = 19;
    resources[flat.indexOf(8, 12)] = 19;
    EXPECT_EQ(tallyCityRadius(flat, codes, resources, middle).score, 48);
    EXPECT_EQ(tallyCityRadius(flat, codes, resources, middle).resources, 2);
    // Coast (1/0/2) at (9, 9) and ocean (nothing) at (7, 7): 42 - 2 + 3 - 2; two land tiles fewer.
    codes[flat.indexOf(9, 9)] = 0xBB;
    codes[flat.indexOf(7, 7)] = 0xDD;
    EXPECT_EQ(tallyCityRadius(flat, codes, {}, middle).score, 41);
    EXPECT_EQ(tallyCityRadius(flat, codes, {}, middle).landTiles, 19);
    // A forest over plains counts as forest (1/2/0), by its high nibble.
    codes[flat.indexOf(8, 6)] = 0x71;
    EXPECT_EQ(tallyCityRadius(flat, codes, {}, middle).score, 42);
    // At the left edge: (0, 8) keeps 12 of its tiles on a map that does not wrap, all 21 on one
    // that does.
    const std::vector<uint8_t> grass(128, 0x22);
    EXPECT_EQ(tallyCityRadius(flat, grass, {}, flat.indexOf(0, 8)).landTiles, 12);
    EXPECT_EQ(tallyCityRadius(wrapped, grass, {}, wrapped.indexOf(0, 8)).landTiles, 21);
}

// The quick tally of every radius agrees with the tile-by-tile one, the map's edges included.
TEST(StartScore, TerrainRadiiAgreeWithTheTally) {
    for (bool wrap : {false, true}) {
        const TileGrid grid(24, 20, wrap);
        std::vector<uint8_t> codes(grid.tileCount());
        const uint8_t terrains[] = {0x00, 0x11, 0x22, 0x33, 0x40, 0x52, 0x62, 0x71, 0x82, 0x92, 0xA2, 0xBB, 0xCC, 0xDD};
        for (size_t i = 0; i < codes.size(); ++i) codes[i] = terrains[(i * 7 + i / 5) % 14];
        const TerrainRadii radii(grid, codes);
        for (size_t i = 0; i < codes.size(); ++i) {
            const RadiusTally slow = tallyCityRadius(grid, codes, {}, i), quick = radii.tally(i);
            EXPECT_EQ(quick.score, slow.score) << i;
            EXPECT_EQ(quick.landTiles, slow.landTiles) << i;
        }
    }
}

TEST(StartScore, TheReferenceMapsStarts) {
    const std::filesystem::path path = std::filesystem::path(TILEWERK_SAMPLES_DIR) / "custom-map-with-units.biq";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no sample at " << path.string();
    const std::vector<uint8_t> file = testing_support::readBytes(path.string());
    const auto map = readScenarioFile(file).scenario;
    ASSERT_TRUE(map);
    const TileGrid grid(map->width, map->height, (map->flags & 1) != 0);
    std::vector<size_t> starts;
    for (const auto& s : map->starts) starts.push_back(grid.indexOf(s.x, s.y));
    const auto survey = surveyStarts(grid, map->codes, map->resources, starts);
    // Summed by hand from the file's terrain and resources, in SLOC order: (60, 22) (29, 25)
    // (15, 41) (69, 43) (30, 48) (16, 58) (27, 75) (78, 78).
    const int32_t scores[] = {45, 55, 59, 59, 54, 38, 52, 49};
    const int32_t land[] = {21, 21, 20, 21, 20, 21, 20, 20};
    const int32_t otherStart[] = {18, 15, 13, 18, 13, 13, 15, 28};
    ASSERT_EQ(survey.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(survey[k].radius.score, scores[k]) << k;
        EXPECT_EQ(survey[k].radius.landTiles, land[k]) << k;
        EXPECT_EQ(survey[k].otherStart, otherStart[k]) << k;
    }
    // The start at (60, 22) has its horses on its own tile.
    EXPECT_EQ(survey[0].horses, 0);
}

}  // namespace
