// Bonus grassland on the written file: its share of the plain grassland (0x22), the tiles it
// keeps off, its seed, --terrain-only, and a source's own bits kept. Read back from the bytes
// as written_map.h reads them.
#include <gtest/gtest.h>
#include "app/map_options.h"
#include "biq/last_map_of_game_file.h"
#include "biq/last_scenario_build.h"
#include "biq/written_map.h"
#include "test_support.h"

namespace {

// A grassland map with rows of forest over grassland (0x72) and hills (0x52), whose base is
// grassland too but which are not plain grassland.
LastMap grasslandMap() {
    LastMap map{60, 60, std::vector<uint8_t>(30 * 60, 0x22)};
    for (size_t i = 0; i < map.codes.size(); ++i) {
        const int32_t y = map.yOf(i);
        if (y % 10 == 3) map.codes[i] = 0x72;
        if (y % 10 == 7) map.codes[i] = 0x52;
    }
    return map;
}

written::Map writtenFrom(const LastEditionOptions& options) {
    const LastScenarioBuild b = buildLastScenario(grasslandMap(), options);
    EXPECT_FALSE(b.bytes.empty()) << b.report.refusal;
    return written::read(b.bytes);
}

std::vector<size_t> bonusTiles(const written::Map& m) {
    std::vector<size_t> tiles;
    for (size_t i = 0; i < m.tiles.size(); ++i)
        if (m.tiles[i].bonuses & 0x01) tiles.push_back(i);
    return tiles;
}

LastEditionOptions seeded(uint32_t seed) {
    LastEditionOptions o;
    o.seed = seed;
    return o;
}

}  // namespace

TEST(BonusGrassland, AFifthToTwoFifthsOfPlainGrasslandNeverUnderAnotherFeature) {
    for (uint32_t seed : {1u, 2u, 77u}) {
        const written::Map m = writtenFrom(seeded(seed));
        size_t plain = 0, bonus = 0, resources = 0, huts = 0, starts = 0;
        for (const written::Tile& t : m.tiles) {
            plain += t.terrain == 0x22;
            resources += t.resource >= 0;
            huts += (t.overlays & 0x20) != 0;
            starts += (t.bonuses & 0x08) != 0;
            if (!(t.bonuses & 0x01)) continue;
            ++bonus;
            EXPECT_EQ(t.terrain, 0x22) << "at " << t.x << "," << t.y;
            EXPECT_EQ(t.resource, -1) << "at " << t.x << "," << t.y;
            EXPECT_EQ(t.overlays, 0u) << "at " << t.x << "," << t.y;
            EXPECT_EQ(t.bonuses & 0x08, 0u) << "at " << t.x << "," << t.y;
        }
        ASSERT_GT(resources, 0u);
        ASSERT_GT(huts, 0u);
        ASSERT_GT(starts, 0u);
        EXPECT_GE(bonus * 5, plain) << "seed " << seed;
        EXPECT_LE(bonus * 5, plain * 2) << "seed " << seed;
    }
}

TEST(BonusGrassland, FollowsTheSeed) {
    EXPECT_EQ(bonusTiles(writtenFrom(seeded(5))), bonusTiles(writtenFrom(seeded(5))));
    EXPECT_NE(bonusTiles(writtenFrom(seeded(5))), bonusTiles(writtenFrom(seeded(6))));
}

TEST(BonusGrassland, NoneWithTheTerrainAlone) {
    LastEditionOptions o = seeded(5);
    o.terrainOnly = true;
    EXPECT_TRUE(bonusTiles(writtenFrom(o)).empty());
}

TEST(BonusGrassland, ALoadedScenariosOwnBitsAreKeptAndNoneAdded) {
    // A scenario with two bonus tiles of its own (written with them as a source), loaded as
    // the window loads one and written again with its features, every kind as it holds them.
    LastEditionOptions first = seeded(5);
    MapFeatures own;
    own.bonuses.assign(30 * 60, 0);
    own.bonuses[100] = own.bonuses[901] = 0x01;
    first.painted = own;
    const std::vector<size_t> expected{100, 901};
    const LastScenarioBuild loaded = buildLastScenario(grasslandMap(), first);
    ASSERT_EQ(bonusTiles(written::read(loaded.bytes)), expected);
    testing_support::ScratchFolder scratch;
    testing_support::writeBytes(scratch.file("own.biq"), loaded.bytes);
    const FeaturesSource source = readFeaturesSource(scratch.file("own.biq"), 60, 60);
    ASSERT_TRUE(source.features) << source.problem;
    MapOptions window;
    window.seed = 6;
    window.resources = window.huts = window.rivers = Placement::painted;
    window.starts = StartPlacement::painted;
    window.featuresSource = scratch.file("own.biq");
    EXPECT_EQ(bonusTiles(writtenFrom(lastEditionOptionsOf(window, source.features))), expected);
    // Its resources, huts and starts chosen anew beside them: still none added.
    window.resources = window.huts = Placement::automatic;
    window.starts = StartPlacement::automatic;
    EXPECT_EQ(bonusTiles(writtenFrom(lastEditionOptionsOf(window, source.features))), expected);
}

TEST(BonusGrassland, TheLoadedScenarioWrittenAgainKeepsItsOwnBits) {
    // "Generate Map (later editions)" on a loaded scenario: its features as the writer keeps them.
    LastEditionOptions first = seeded(5);
    MapFeatures own;
    own.bonuses.assign(30 * 60, 0);
    own.bonuses[7] = own.bonuses[1500] = own.bonuses[1501] = 0x01;
    first.painted = own;
    const LastScenarioBuild loaded = buildLastScenario(grasslandMap(), first);
    const LastEditionScenarioRead read = readLastEditionScenario(loaded.bytes.data(), loaded.bytes.size());
    ASSERT_TRUE(read.scenario);
    const std::vector<size_t> expected{7, 1500, 1501};
    EXPECT_EQ(bonusTiles(writtenFrom(optionsKeepingFeatures(*read.scenario, seeded(6)))), expected);
}
