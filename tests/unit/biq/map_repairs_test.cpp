// Repairs of painted maps whose junctions no sheet can draw: a table of small maps with the
// tiles each rule must change, a check over many random maps that the repaired map has no
// undrawable junction left, and --strict's refusal.
#include <gtest/gtest.h>
#include <random>
#include "map/terrain_slots.h"
#include "biq/later_scenario_build.h"
#include "biq/map_repair_pass.h"
#include "biq/terrain_graphics.h"

namespace {

struct Placed {
    int32_t x, y;
    uint8_t code;
};

LaterMap mapOf(int32_t width, int32_t height, uint8_t background, const std::vector<Placed>& tiles) {
    LaterMap map{width, height, std::vector<uint8_t>(size_t(width / 2) * size_t(height), background)};
    for (const Placed& p : tiles) map.codes[map.indexOf(p.x, p.y)] = p.code;
    return map;
}

struct RepairCase {
    const char* name;
    bool xWrap;
    uint8_t background;
    std::vector<Placed> painted;
    std::vector<TileRepair> expected;  // in the order made
};

using K = RepairKind;
const uint8_t ocean = 0xDD, coast = 0xBB, grass = 0x22, desert = 0x00, plains = 0x11, tundra = 0x33;

const RepairCase repairCases[] = {
    {"LandInOceanGetsACoastRing", false, ocean, {{4, 4, grass}},
     {{K::waterMadeCoast, 4, 2, ocean, coast}, {K::waterMadeCoast, 3, 3, ocean, coast},
      {K::waterMadeCoast, 5, 3, ocean, coast}, {K::waterMadeCoast, 2, 4, ocean, coast},
      {K::waterMadeCoast, 6, 4, ocean, coast}, {K::waterMadeCoast, 3, 5, ocean, coast},
      {K::waterMadeCoast, 5, 5, ocean, coast}, {K::waterMadeCoast, 4, 6, ocean, coast}}},
    {"SeaAcrossTheWrapBecomesCoast", true, 0xCC, {{0, 2, grass}},
     {{K::waterMadeCoast, 0, 0, 0xCC, coast}, {K::waterMadeCoast, 1, 1, 0xCC, coast},
      {K::waterMadeCoast, 7, 1, 0xCC, coast}, {K::waterMadeCoast, 2, 2, 0xCC, coast},
      {K::waterMadeCoast, 6, 2, 0xCC, coast}, {K::waterMadeCoast, 1, 3, 0xCC, coast},
      {K::waterMadeCoast, 7, 3, 0xCC, coast}, {K::waterMadeCoast, 0, 4, 0xCC, coast}}},
    {"WithoutWrapTheFarSideStaysSea", false, 0xCC, {{0, 2, grass}},
     {{K::waterMadeCoast, 0, 0, 0xCC, coast}, {K::waterMadeCoast, 1, 1, 0xCC, coast},
      {K::waterMadeCoast, 2, 2, 0xCC, coast}, {K::waterMadeCoast, 1, 3, 0xCC, coast},
      {K::waterMadeCoast, 0, 4, 0xCC, coast}}},
    // Left corner before right when both are flat and alone at the vertex.
    {"TundraBesideDesertFlatTileChanges", false, grass, {{2, 2, tundra}, {4, 2, desert}},
     {{K::flatTerrainChanged, 2, 2, tundra, grass}}},
    {"TundraBesideFloodPlainChangesTheHiddenBase", false, grass, {{2, 2, tundra}, {4, 2, 0x40}},
     {{K::overlayBaseChanged, 4, 2, 0x40, 0x42}}},
    {"ForestOverTundraBesidePlainsKeepsItsForest", false, grass, {{2, 2, plains}, {4, 2, 0x73}},
     {{K::overlayBaseChanged, 4, 2, 0x73, 0x72}}},
    {"TheOddTileOutChanges", false, tundra, {{4, 2, desert}},
     {{K::flatTerrainChanged, 4, 2, desert, grass}}},
    // Coast, desert, plains and grassland at the north vertex of (4, 2).
    {"FourClassesAtOneVertex", false, grass, {{4, 0, coast}, {3, 1, desert}, {5, 1, plains}},
     {{K::flatTerrainChanged, 3, 1, desert, grass}}},
    // The coast that rule 1 makes completes a four-class vertex, which rule 2 then settles.
    {"CoastMadeByRuleOneIsSettledByRuleTwo", false, grass, {{4, 0, ocean}, {3, 1, desert}, {5, 1, plains}},
     {{K::waterMadeCoast, 4, 0, ocean, coast}, {K::flatTerrainChanged, 3, 1, desert, grass}}},
};

class Repairs : public ::testing::TestWithParam<RepairCase> {};

TEST_P(Repairs, ChangeExactlyTheExpectedTiles) {
    const RepairCase& c = GetParam();
    LaterMap map = mapOf(8, 8, c.background, c.painted);
    const RepairReport report = repairLaterMap(map, c.xWrap);
    ASSERT_EQ(report.repairs.size(), c.expected.size());
    std::array<int64_t, repairKindCount> perKind{};
    for (size_t k = 0; k < c.expected.size(); ++k) {
        const TileRepair &got = report.repairs[k], &want = c.expected[k];
        EXPECT_EQ(got.kind, want.kind) << k;
        EXPECT_EQ(got.x, want.x) << k;
        EXPECT_EQ(got.y, want.y) << k;
        EXPECT_EQ(got.before, want.before) << k;
        EXPECT_EQ(got.after, want.after) << k;
        ++perKind[size_t(want.kind)];
    }
    EXPECT_EQ(report.tilesChanged, perKind);
    EXPECT_TRUE(repairsNeeded(map, c.xWrap).empty()) << "a repaired map needs no more repairs";
}

INSTANTIATE_TEST_SUITE_P(, Repairs, ::testing::ValuesIn(repairCases), [](const auto& info) { return info.param.name; });

// The codes a painter can put down: the 14 slots in the last edition's numbering, marsh, volcano.
constexpr uint8_t paintable[] = {0x00, 0x11, 0x22, 0x33, 0x40, 0x52, 0x62, 0x71, 0x72,
                                 0x73, 0x82, 0xCC, 0xBB, 0xDD, 0x92, 0xA2};

TEST(RepairsOnRandomMaps, LeaveEveryJunctionDrawableAndChangeOnlyWhatTheRulesAllow) {
    std::mt19937 random(20261221);
    for (int round = 0; round < 200; ++round) {
        const int32_t width = 2 * int32_t(1 + random() % 12), height = int32_t(1 + random() % 24);
        const bool xWrap = random() % 2 == 0;
        LaterMap map{width, height, std::vector<uint8_t>(size_t(width / 2) * size_t(height))};
        // Blobs rather than noise: a run of one code, then another.
        for (size_t i = 0; i < map.codes.size(); ++i)
            map.codes[i] = i > 0 && random() % 4 ? map.codes[i - 1] : paintable[random() % 16];
        const LaterMap painted = map;
        const RepairReport report = repairLaterMap(map, xWrap);
        std::vector<uint8_t> bases;
        for (uint8_t code : map.codes) bases.push_back(code & 0x0F);
        for (size_t i = 0; i < map.codes.size(); ++i) {
            ASSERT_TRUE(junctionDrawable(junctionClasses(bases, width, height, xWrap, i)))
                << "round " << round << ", tile " << i;
            const uint8_t before = painted.codes[i], after = map.codes[i];
            if (before == after) continue;
            const bool toCoast = (before == 0xCC || before == 0xDD) && after == coast;
            // An overlay keeps its overlay over a grassland base; a flat tile becomes grassland.
            const bool overlay = (before >> 4) != (before & 0x0F);
            const bool toGrassBase = (before & 0x0F) <= 3 && (before & 0x0F) != 2 &&
                                     after == (overlay ? ((before & 0xF0) | 2) : grass);
            EXPECT_TRUE(toCoast || toGrassBase) << std::hex << int(before) << " -> " << int(after);
        }
        int64_t changedTiles = 0;
        for (size_t i = 0; i < map.codes.size(); ++i) changedTiles += painted.codes[i] != map.codes[i];
        EXPECT_EQ(int64_t(report.repairs.size()), changedTiles) << "every change is reported, once";
    }
}

TEST(RepairsStrict, RefusesAMapThatNeedsRepairsAndOtherwiseRepairs) {
    Surface surface{16, 16, std::vector<ColourRef>(256, terrainSlots[2].builtIn)};
    surface.pixels[2 * 16 + 2] = terrainSlots[3].builtIn;  // tundra at (2, 2), tile (2, 2)
    surface.pixels[2 * 16 + 4] = terrainSlots[0].builtIn;  // desert at (4, 2), tile (4, 2)
    LaterScenarioOptions options;
    options.strict = true;
    const LaterScenarioBuild strict = buildLaterScenario(surface, options);
    EXPECT_TRUE(strict.bytes.empty());
    EXPECT_NE(strict.report.refusal.find("--strict"), std::string::npos) << strict.report.refusal;
    const LaterScenarioBuild repaired = buildLaterScenario(surface, {});
    EXPECT_FALSE(repaired.bytes.empty());
    EXPECT_EQ(repaired.report.repairs.tilesChanged[size_t(RepairKind::flatTerrainChanged)], 1);
}

}  // namespace
