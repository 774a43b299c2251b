// A game file's map and world in the last-edition writer's terms: the tiles in record order,
// each as the game's own code, and the options that give the file's world settings again.
#include <gtest/gtest.h>
#include "biq/last_map_of_game_file.h"

namespace {

constexpr TerrainNumbering first = TerrainNumbering::firstEdition, last = TerrainNumbering::lastEdition;

// A 6 x 3 grid: three tiles a row, the readers' pairs at x = 0, 2, 4.
TEST(LastMapOfGameFileTest, TilesComeInRecordOrderAsTheGamesCodesAndMissingOnesAsOcean) {
    TileCodeGrid grid;
    grid.renew(6, 3);
    grid.putPair(0, 0, {0x42, last});   // flood plain over grassland
    grid.putPair(2, 0, {0x99, first});  // coast
    grid.putPair(4, 0, {0xF0, last});   // no terrain
    grid.putPair(0, 1, {0x92, last});   // marsh
    grid.putPair(2, 1, {0xA2, last});   // volcano
    grid.putPair(4, 1, {0x73, first});  // forest over tundra
    grid.putPair(0, 2, {0x11, last});   // then the file ends
    const LastMap map = lastMapOfTiles(grid);
    EXPECT_EQ(map.width, 6);
    EXPECT_EQ(map.height, 3);
    EXPECT_EQ(map.codes, (std::vector<uint8_t>{0x40, 0xBB, 0xDD, 0x92, 0xA2, 0x73, 0x11, 0xDD, 0xDD}));
}

TEST(LastMapOfGameFileTest, TheOptionsGiveTheWorldSettingsTheFileHolds) {
    const struct {
        std::optional<int32_t> worldSize;
        std::optional<uint32_t> flags;
        std::optional<int32_t> optionWorldSize;
        bool xWrap, polarIce;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, true, true},  // the defaults
        {2, 0u, 2, false, false},
        {4, 5u, 4, true, true},
        {0, 1u, 0, true, false},
        {3, 4u, 3, false, true},
        {1, 2u, 1, false, false},  // y-wrap alone: the writer writes none
        {5, 7u, std::nullopt, true, true},  // a first-edition Giga map: no world size of the five
        {-1, std::nullopt, std::nullopt, true, true},
        {std::nullopt, 0u, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.worldSize.value_or(-99) << " " << c.flags.value_or(99));
        ScenarioWorld world;
        world.worldSize = c.worldSize;
        world.flags = c.flags;
        world.continents = 12;
        const LastEditionOptions options = lastOptionsLike(world);
        EXPECT_EQ(options.worldSize, c.optionWorldSize);
        EXPECT_EQ(options.xWrap, c.xWrap);
        EXPECT_EQ(options.polarIce, c.polarIce);
        EXPECT_EQ(options.seed, std::nullopt);
        EXPECT_FALSE(options.strict);
    }
}

TEST(LastMapOfGameFileTest, WhatTheFileLacksKeepsTheDefaultsGiven) {
    LastEditionOptions defaults;
    defaults.worldSize = 3;
    defaults.xWrap = false;
    defaults.polarIce = false;
    defaults.seed = 7u;
    defaults.strict = true;
    const LastEditionOptions kept = lastOptionsLike(ScenarioWorld{}, defaults);
    EXPECT_EQ(kept.worldSize, 3);
    EXPECT_FALSE(kept.xWrap);
    EXPECT_FALSE(kept.polarIce);
    EXPECT_EQ(kept.seed, 7u);
    EXPECT_TRUE(kept.strict);
    ScenarioWorld world;
    world.worldSize = 1;
    world.flags = 5u;
    const LastEditionOptions taken = lastOptionsLike(world, defaults);
    EXPECT_EQ(taken.worldSize, 1);
    EXPECT_TRUE(taken.xWrap);
    EXPECT_TRUE(taken.polarIce);
    EXPECT_EQ(taken.seed, 7u);
}

}  // namespace
