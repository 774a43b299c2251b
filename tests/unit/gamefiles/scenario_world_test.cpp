// The world facts "tilewerk info" reports of a scenario, read from a last-edition file that
// the writer made: the options given come back, and the continents are the bodies that the
// connectivity rules of docs/formats.md, "Continents", give for the painted map.
#include <gtest/gtest.h>
#include "gamefiles/scenario_world.h"
#include "later_edition_builder.h"
#include "map/terrain_palette.h"
#include "biq/last_scenario_build.h"
#include "test_support.h"

using namespace game_files;

namespace {

class ScenarioWorldTest : public testing_support::ProgramStateTest {};

// 40 x 20 of ocean with two grassland islands, each ringed by coast: land connects through
// its 8 neighbours, water through its 4 edge neighbours, so there are two land bodies and
// one water body (ocean and coast are one).
TEST_F(ScenarioWorldTest, AWrittenScenarioGivesItsWorldSizeFlagsAndContinents) {
    const ColourRef ocean = builtInPalette()[13], coast = builtInPalette()[12], grassland = builtInPalette()[2];
    Surface map{40, 20, std::vector<ColourRef>(800, ocean)};
    for (int32_t left : {6, 24})
        for (int32_t y = 5; y < 15; ++y)
            for (int32_t x = left; x < left + 10; ++x)
                map.pixels[size_t(y) * 40 + size_t(x)] = (x < left + 2 || x >= left + 8 || y < 7 || y >= 13) ? coast : grassland;
    const struct {
        bool xWrap, polarIce;
        int32_t worldSize;
        uint32_t flags;
    } cases[] = {{true, true, 0, 5}, {false, true, 3, 4}, {true, false, 4, 1}, {false, false, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        LastEditionOptions options;
        options.xWrap = c.xWrap;
        options.polarIce = c.polarIce;
        options.worldSize = c.worldSize;
        const LastScenarioBuild build = buildLastScenario(map, options);
        ASSERT_FALSE(build.bytes.empty()) << build.report.refusal;
        EXPECT_TRUE(build.report.repairs.empty());
        const ScenarioWorld world = readScenarioWorld(build.bytes.data(), build.bytes.size());
        EXPECT_EQ(world.worldSize, c.worldSize);
        EXPECT_EQ(world.flags, c.flags);
        EXPECT_EQ(world.continents, 3);
    }
}

// Heads that are not what the sections must be are passed over; a later whole one counts.
TEST_F(ScenarioWorldTest, ImplausibleHeadsAreNotTaken) {
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8));
    b.raw(laterWchr(7, 1, 48)).raw(laterWchr(2));                // the first has length 48
    b.raw(laterWmap(40, 20, 26, 2)).raw(laterWmap(40, 20, 26));  // the first has count 2
    Bytes file = b.bytes();
    putInt32(file, file.size() - 4, 1);                          // the whole WMAP's flags: x-wrap
    b = GameFileBuilder().raw(file).text("CONT").int32(2).int32(8).int32(1).int32(5).int32(9);  // record 2 of length 9
    b.text("CONT").int32(1).int32(8).int32(0).int32(800);
    const ScenarioWorld world = readScenarioWorld(b.bytes().data(), b.size());
    EXPECT_EQ(world.worldSize, 2);
    EXPECT_EQ(world.flags, 1u);
    EXPECT_EQ(world.continents, 1);
    const Bytes cut(b.bytes().begin(), b.bytes().end() - 1);  // the last CONT record cut off
    EXPECT_EQ(readScenarioWorld(cut.data(), cut.size()).continents, std::nullopt);
}

}  // namespace
