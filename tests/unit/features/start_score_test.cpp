// The score of a start location as README writes it: 3 x food + shields + commerce of the 21
// tiles of its radius by plain yields, 10 for fresh water, 5 for coast; by hand on small maps,
// and on the reference map.
#include <gtest/gtest.h>
#include <filesystem>
#include <tuple>
#include "features/default_rules.h"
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
    // 16 x 16 grassland (2/0/0 a tile): 21 tiles of 2 food score 3 x 42 = 126.
    const TileGrid flat(16, 16, false), wrapped(16, 16, true);
    std::vector<uint8_t> codes(128, 0x22);
    std::vector<int32_t> resources;
    const size_t middle = flat.indexOf(8, 8);
    const auto terms = [&](const std::vector<uint8_t>& c, const std::vector<int32_t>& r, const TileGrid& g, size_t at,
                           const std::vector<uint8_t>& rivers = {}, const std::vector<uint32_t>& bonuses = {}) {
        return startTerms(StartGround(g, c, rivers, bonuses), r, at);
    };
    EXPECT_EQ(terms(codes, resources, flat, middle).score(), 126);
    EXPECT_EQ(terms(codes, resources, flat, middle).food, 42);
    EXPECT_EQ(terms(codes, resources, flat, middle).landTiles, 21);
    EXPECT_EQ(terms(codes, resources, flat, middle).surplus, 2) << "2 + 3 x 2 - 6";
    // Cattle (2/1/0, 3 x 2 + 1) two steps away adds 7; one on the city's own tile too; one just
    // outside the radius, at (8, 12), nothing.
    resources.assign(128, -1);
    resources[flat.indexOf(10, 10)] = 19;
    resources[middle] = 19;
    resources[flat.indexOf(8, 12)] = 19;
    EXPECT_EQ(terms(codes, resources, flat, middle).score(), 140);
    EXPECT_EQ(terms(codes, resources, flat, middle).resources, 2);
    EXPECT_EQ(terms(codes, resources, flat, middle).surplus, 4 + 4 + 2 + 2 - 6);
    // Bonus grassland adds a shield, plain grassland only (its bit on a plains tile nothing).
    std::vector<uint32_t> bonuses(128, 0);
    bonuses[flat.indexOf(8, 10)] = 0x01;
    bonuses[flat.indexOf(6, 6)] = 0x01;
    EXPECT_EQ(terms(codes, {}, flat, middle, {}, bonuses).score(), 128);
    std::vector<uint8_t> plainsAt66 = codes;
    plainsAt66[flat.indexOf(6, 6)] = 0x11;
    EXPECT_EQ(terms(plainsAt66, {}, flat, middle, {}, bonuses).score(), 126 - 6 + 4 + 1);
    // A river byte on the city's tile is fresh water: 10 more; on a neighbour's, nothing.
    std::vector<uint8_t> rivers(128, 0);
    rivers[flat.indexOf(9, 7)] = 0x20;
    EXPECT_EQ(terms(codes, {}, flat, middle, rivers).score(), 126);
    rivers[middle] = 0x02;
    EXPECT_EQ(terms(codes, {}, flat, middle, rivers).score(), 136);
    EXPECT_TRUE(terms(codes, {}, flat, middle, rivers).river);
    // Coast (1/0/2) at (9, 9) and ocean (nothing) at (7, 7), each a body of one tile beside the
    // city: lakes, so fresh water: 126 - 1 - 6 + 10; two land tiles fewer.
    codes[flat.indexOf(9, 9)] = 0xBB;
    codes[flat.indexOf(7, 7)] = 0xDD;
    EXPECT_EQ(terms(codes, {}, flat, middle).score(), 129);
    EXPECT_TRUE(terms(codes, {}, flat, middle).lake);
    EXPECT_FALSE(terms(codes, {}, flat, middle).coast);
    EXPECT_EQ(terms(codes, {}, flat, middle).landTiles, 19);
    // A forest over plains counts as forest (1/2/0), by its high nibble: 5 for 6.
    codes[flat.indexOf(8, 6)] = 0x71;
    EXPECT_EQ(terms(codes, {}, flat, middle).score(), 128);
    // At the left edge: (0, 8) keeps 12 of its tiles on a map that does not wrap, all 21 on one
    // that does.
    const std::vector<uint8_t> grass(128, 0x22);
    EXPECT_EQ(terms(grass, {}, flat, flat.indexOf(0, 8)).landTiles, 12);
    EXPECT_EQ(terms(grass, {}, wrapped, wrapped.indexOf(0, 8)).landTiles, 21);
}

// Water beside the city: of at most 20 tiles (joined through 8 neighbours) a lake, fresh
// water worth 10; of more, coast worth 5.
TEST(StartScore, LakeUpToTwentyTilesCoastBeyond) {
    const TileGrid grid(16, 16, false);
    for (const auto& [waterRows, lake, coast] : {std::tuple{2, true, false}, std::tuple{3, false, true}}) {
        // Rows 0 .. waterRows-1 of 8 tiles each: 16 tiles or 24; the city at (8, 4) touches
        // the water of row 2 (its N neighbour) only where there are 3 rows.
        std::vector<uint8_t> codes(128, 0x22);
        for (int32_t y = 0; y < waterRows; ++y)
            for (int32_t x = y % 2; x < 16; x += 2) codes[grid.indexOf(x, y)] = 0xCC;
        const size_t city = grid.indexOf(8, waterRows == 2 ? 3 : 4);
        const StartTerms t = startTerms(StartGround(grid, codes, {}, {}), {}, city);
        EXPECT_EQ(t.lake, lake) << waterRows;
        EXPECT_EQ(t.coast, coast) << waterRows;
        EXPECT_EQ(t.score() - (foodWeight * t.food + t.shields + t.commerce), lake ? 10 : 5) << waterRows;
    }
}

// The food surplus at size 3 on plains (1 food): the city's 1 and its best 3 others, less 6.
TEST(StartScore, FoodSurplusAtSizeThree) {
    const TileGrid grid(16, 16, false);
    const size_t city = grid.indexOf(8, 8);
    const struct {
        int floodPlains;
        int32_t surplus;
    } cases[] = {{0, 1 + 1 + 1 + 1 - 6}, {1, 1 + 3 + 1 + 1 - 6}, {2, 1 + 3 + 3 + 1 - 6}, {4, 1 + 9 - 6}};
    for (const auto& c : cases) {
        std::vector<uint8_t> codes(128, 0x11);
        const std::pair<int32_t, int32_t> at[] = {{10, 8}, {8, 10}, {6, 6}, {7, 9}};
        for (int k = 0; k < c.floodPlains; ++k) codes[grid.indexOf(at[k].first, at[k].second)] = 0x40;
        EXPECT_EQ(startTerms(StartGround(grid, codes, {}, {}), {}, city).surplus, c.surplus) << c.floodPlains;
    }
    // The city's own flood plain counts once, as the city's: 3 + 1 + 1 + 1 - 6.
    std::vector<uint8_t> codes(128, 0x11);
    codes[city] = 0x40;
    EXPECT_EQ(startTerms(StartGround(grid, codes, {}, {}), {}, city).surplus, 0);
}

// The quick tally of every radius agrees with the tile-by-tile terms, the map's edges included.
TEST(StartScore, TerrainRadiiAgreeWithTheTerms) {
    for (bool wrap : {false, true}) {
        const TileGrid grid(24, 20, wrap);
        std::vector<uint8_t> codes(grid.tileCount());
        const uint8_t terrains[] = {0x00, 0x11, 0x22, 0x33, 0x40, 0x52, 0x62, 0x71, 0x82, 0x92, 0xA2, 0xBB, 0xCC, 0xDD};
        for (size_t i = 0; i < codes.size(); ++i) codes[i] = terrains[(i * 7 + i / 5) % 14];
        const TerrainRadii radii(grid, codes);
        const StartGround ground(grid, codes, {}, {});
        for (size_t i = 0; i < codes.size(); ++i) {
            const StartTerms slow = startTerms(ground, {}, i);
            const TerrainTally quick = radii.tally(i);
            EXPECT_EQ(quick.weighted, foodWeight * slow.food + slow.shields + slow.commerce) << i;
            EXPECT_EQ(quick.food, slow.food) << i;
            EXPECT_EQ(quick.surplus, slow.surplus) << i;
            EXPECT_EQ(quick.landTiles, slow.landTiles) << i;
            int32_t volcanoes = 0;
            for (const TileStep& s : cityRadius)
                if (const auto at = grid.step(i, s)) volcanoes += codes[*at] >> 4 == 10;
            EXPECT_EQ(quick.volcanoes, volcanoes) << i;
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
    const auto survey = surveyStarts(StartGround(grid, map->codes, map->rivers, map->bonuses), map->resources, starts);
    // Computed apart from the file's bytes by the formula of README, in tile order (which is
    // the SLOC order): (60, 22) (29, 25) (15, 41) (69, 43) (30, 48) (16, 58) (27, 75) (78, 78).
    // Radius food 21 to 36: 0.58, as the game's generator leaves them.
    const int32_t scores[] = {132, 138, 125, 144, 120, 82, 140, 130};
    const int32_t food[] = {36, 36, 27, 36, 32, 21, 35, 34};
    const int32_t surplus[] = {1, 5, 5, 6, 3, 2, 5, 1};
    const bool river[] = {true, true, true, true, false, false, true, true};
    const int32_t land[] = {21, 21, 20, 21, 20, 21, 20, 20};
    const int32_t otherStart[] = {18, 15, 13, 18, 13, 13, 15, 28};
    ASSERT_EQ(survey.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(survey[k].terms.score(), scores[k]) << k;
        EXPECT_EQ(survey[k].terms.food, food[k]) << k;
        EXPECT_EQ(survey[k].terms.surplus, surplus[k]) << k;
        EXPECT_EQ(survey[k].terms.river, river[k]) << k;
        EXPECT_FALSE(survey[k].terms.lake || survey[k].terms.coast) << k;
        EXPECT_EQ(survey[k].terms.landTiles, land[k]) << k;
        EXPECT_EQ(survey[k].otherStart, otherStart[k]) << k;
    }
    // The start at (60, 22) has its horses on its own tile, Furs within 7 and one Sugar in its
    // radius; (29, 25) two Wheat and a Game.
    EXPECT_EQ(survey[0].horses, 0);
    EXPECT_EQ(survey[0].iron, 30);
    EXPECT_EQ(survey[0].luxuriesNear, std::vector<int32_t>{9});
    EXPECT_EQ(survey[0].bonuses, (std::vector<std::pair<int32_t, int32_t>>{{22, 1}}));
    EXPECT_EQ(survey[1].bonuses, (std::vector<std::pair<int32_t, int32_t>>{{17, 1}, {20, 2}}));
}

}  // namespace
