// Repairs of maps that hold codes of no game file or junctions no sheet can draw: a table of
// small maps with the tiles each rule must change, random maps judged by a sheet table of
// the test's own (last_file_judge.h), and --strict's refusal.
#include <gtest/gtest.h>
#include <random>
#include "map/terrain_slots.h"
#include "biq/last_scenario_build.h"
#include "biq/map_repairs.h"
#include "last_file_judge.h"

namespace {

struct Placed {
    int32_t x, y;
    uint8_t code;
};

LastMap mapOf(int32_t width, int32_t height, uint8_t background, const std::vector<Placed>& tiles) {
    LastMap map{width, height, std::vector<uint8_t>(size_t(width / 2) * size_t(height), background)};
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
const uint8_t ocean = 0xDD, coast = 0xBB, grass = 0x22, desert = 0x00, plains = 0x11, tundra = 0x33, flood = 0x40;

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
    // A flood plain keeps its desert base (0x42 is a code of no game file): the tundra changes,
    // though it comes first in corner order.
    {"TundraBesideFloodPlainTheTundraChanges", false, grass, {{2, 2, tundra}, {4, 2, flood}},
     {{K::flatTerrainChanged, 2, 2, tundra, grass}}},
    {"FloodPlainBesideTundraTheTundraChanges", false, grass, {{2, 2, flood}, {4, 2, tundra}},
     {{K::flatTerrainChanged, 4, 2, tundra, grass}}},
    {"ForestOverTundraBesideFloodPlainKeepsItsForest", false, grass, {{2, 2, flood}, {4, 2, 0x73}},
     {{K::overlayBaseChanged, 4, 2, 0x73, 0x72}}},
    // A forest before a flat tile, though the plains come first in corner order.
    {"ForestOverTundraBesidePlainsKeepsItsForest", false, grass, {{2, 2, plains}, {4, 2, 0x73}},
     {{K::overlayBaseChanged, 4, 2, 0x73, 0x72}}},
    {"ForestOverPlainsBesideTundraKeepsItsForest", false, grass, {{2, 2, tundra}, {4, 2, 0x71}},
     {{K::overlayBaseChanged, 4, 2, 0x71, 0x72}}},
    {"TheOddTileOutChanges", false, tundra, {{4, 2, desert}},
     {{K::flatTerrainChanged, 4, 2, desert, grass}}},
    // At the vertex of (4, 4): plains on top, grassland left, flood plain right, tundra at the
    // bottom. Changing the plains first in corner order would leave tundra with the flood
    // plain; the tundra alone settles the vertex.
    {"AChangeThatSettlesTheVertexAloneComesFirst", false, grass, {{4, 2, plains}, {5, 3, flood}, {4, 4, tundra}},
     {{K::flatTerrainChanged, 4, 4, tundra, grass}}},
    // At the vertex of (4, 4): coast on top, desert left, plains right, tundra at the bottom.
    // No one change settles it: corner order decides, the desert, then the plains.
    {"NoSingleChangeSettlesTheVertexCornerOrderDecides", false, grass,
     {{4, 2, coast}, {3, 3, desert}, {5, 3, plains}, {4, 4, tundra}},
     {{K::flatTerrainChanged, 3, 3, desert, grass}, {K::flatTerrainChanged, 5, 3, plains, grass}}},
    // Coast, desert, plains and grassland at the north vertex of (4, 2).
    {"FourClassesAtOneVertex", false, grass, {{4, 0, coast}, {3, 1, desert}, {5, 1, plains}},
     {{K::flatTerrainChanged, 3, 1, desert, grass}}},
    {"FourClassesWithAFloodPlainThePlainsChange", false, grass, {{4, 0, coast}, {3, 1, flood}, {5, 1, plains}},
     {{K::flatTerrainChanged, 5, 1, plains, grass}}},
    // At the vertex of (3, 1) the top corner is off the map and counts as coast.
    {"AnOffMapCornerCountsAsCoast", false, grass, {{2, 0, desert}, {4, 0, plains}},
     {{K::flatTerrainChanged, 2, 0, desert, grass}}},
    // The vertices between the tiles of the last row (y = 7) have no tile below: at x = 4,
    // top (4, 6), left (3, 7), right (5, 7), the bottom off the map and counting as coast.
    // Plains left and tundra right with grassland on top: either change settles it, both are
    // flat, so the left corner changes.
    {"PlainsBesideTundraOnTheLastRow", false, grass, {{3, 7, plains}, {5, 7, tundra}},
     {{K::flatTerrainChanged, 3, 7, plains, grass}}},
    // A forest before a flat tile there too, though the tundra comes first in corner order.
    {"ForestOverPlainsBesideTundraOnTheLastRowKeepsItsForest", false, grass, {{3, 7, tundra}, {5, 7, 0x71}},
     {{K::overlayBaseChanged, 5, 7, 0x71, 0x72}}},
    // Desert on top, plains left, grassland right and the coast below the map: four classes.
    // Either flat tile settles it alone; the top comes first.
    {"FourClassesAboveTheMapsBottom", false, grass, {{4, 6, desert}, {3, 7, plains}},
     {{K::flatTerrainChanged, 4, 6, desert, grass}}},
    // (7, 7) and (1, 7) meet at x = 0 (8) across the wrap: (7, 7) is the left corner there.
    {"PlainsBesideTundraAcrossTheWrapOnTheLastRow", true, grass, {{7, 7, plains}, {1, 7, tundra}},
     {{K::flatTerrainChanged, 7, 7, plains, grass}}},
    {"WithoutWrapTheEndsOfTheLastRowNeverMeet", false, grass, {{7, 7, plains}, {1, 7, tundra}}, {}},
    // The coast that rule 1 makes completes a four-class vertex, which rule 2 then settles.
    {"CoastMadeByRuleOneIsSettledByRuleTwo", false, grass, {{4, 0, ocean}, {3, 1, desert}, {5, 1, plains}},
     {{K::waterMadeCoast, 4, 0, ocean, coast}, {K::flatTerrainChanged, 3, 1, desert, grass}}},
    // Codes of no game file (from a file another tool made) become the game's code for their
    // terrain first; the flood plain then keeps its desert and the tundra beside it changes.
    {"FloodPlainOverGrasslandBecomesTheGamesFloodPlain", false, grass, {{4, 2, 0x42}, {6, 2, tundra}},
     {{K::codeMadeGameCode, 4, 2, 0x42, flood}, {K::flatTerrainChanged, 6, 2, tundra, grass}}},
    {"AnOceanOfNoGameCodeBecomesOceanThenCoast", false, grass, {{4, 2, 0xD3}, {4, 6, 0xF2}},
     {{K::codeMadeGameCode, 4, 2, 0xD3, ocean}, {K::codeMadeGameCode, 4, 6, 0xF2, ocean},
      {K::waterMadeCoast, 4, 2, ocean, coast}, {K::waterMadeCoast, 4, 6, ocean, coast}}},
};

class Repairs : public ::testing::TestWithParam<RepairCase> {};

TEST_P(Repairs, ChangeExactlyTheExpectedTiles) {
    const RepairCase& c = GetParam();
    LastMap map = mapOf(8, 8, c.background, c.painted);
    const RepairReport report = repairLastMap(map, c.xWrap);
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

// Whether a rule may make one code of another: rule 0 the judge's gameCodeNamedBy, rule 1
// sea or ocean to coast, rule 2 forest over plains or tundra to forest over grassland and
// flat desert, plains or tundra to grassland. Nothing else.
bool allowedRepair(RepairKind kind, uint8_t before, uint8_t after) {
    switch (kind) {
    case K::codeMadeGameCode: return !last_judge::isGameCode(before) && after == last_judge::gameCodeNamedBy(before);
    case K::waterMadeCoast: return (before == 0xCC || before == 0xDD) && after == coast;
    case K::overlayBaseChanged: return (before == 0x71 || before == 0x73) && after == 0x72;
    case K::flatTerrainChanged: return (before == desert || before == plains || before == tundra) && after == grass;
    }
    return false;
}

// Random maps of blobs (a run of one code, then another) from the given codes, repaired and
// judged by the judge's own sheet table: only the sixteen codes, every junction drawable, and
// the map is the painted one with the reported repairs applied in order, each one a change
// the rules allow.
void repairRandomMaps(uint32_t seed, const std::vector<uint8_t>& codes) {
    std::mt19937 random(seed);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int32_t width = 2 * int32_t(1 + random() % 12), height = int32_t(1 + random() % 24);
        const bool xWrap = random() % 2 == 0;
        LastMap map{width, height, std::vector<uint8_t>(size_t(width / 2) * size_t(height))};
        for (size_t i = 0; i < map.codes.size(); ++i)
            map.codes[i] = i > 0 && random() % 4 ? map.codes[i - 1] : codes[random() % codes.size()];
        std::vector<uint8_t> replayed = map.codes;
        const RepairReport report = repairLastMap(map, xWrap);

        const last_judge::Map judged{width, height, xWrap, map.codes};
        ASSERT_EQ(last_judge::terrainFault(judged), "");
        std::array<int64_t, repairKindCount> perKind{};
        for (const TileRepair& r : report.repairs) {
            ASSERT_TRUE(r.x >= 0 && r.x < width && r.y >= 0 && r.y < height && (r.x + r.y) % 2 == 0) << r.x << ", " << r.y;
            uint8_t& tile = replayed[judged.indexOf(r.x, r.y)];
            EXPECT_EQ(tile, r.before) << "the repair starts from the tile as it was";
            EXPECT_TRUE(allowedRepair(r.kind, r.before, r.after))
                << repairKindName(r.kind) << ": " << std::hex << int(r.before) << " -> " << int(r.after);
            tile = r.after;
            ++perKind[size_t(r.kind)];
        }
        EXPECT_EQ(replayed, map.codes) << "every change is reported";
        EXPECT_EQ(report.tilesChanged, perKind);
    }
}

TEST(RepairsOnRandomMaps, PaintedMapsKeepToTheGameCodesAndEveryJunctionDraws) {
    repairRandomMaps(20261221, std::vector<uint8_t>(std::begin(paintable), std::end(paintable)));
}

// Maps taken from other files may hold any byte.
TEST(RepairsOnRandomMaps, AnyCodesComeOutAsGameCodesAndEveryJunctionDraws) {
    std::vector<uint8_t> every(256);
    for (size_t c = 0; c < every.size(); ++c) every[c] = uint8_t(c);
    repairRandomMaps(77031, every);
}

// The smallest maps: one tile wide wraps onto itself, left and right corners are one tile.
TEST(RepairsOnRandomMaps, NarrowWrappingMapsToo) {
    for (uint8_t a : paintable) {
        for (uint8_t b : paintable) {
            LastMap map{2, 4, {a, b, b, a}};
            repairLastMap(map, true);
            EXPECT_EQ(last_judge::terrainFault({2, 4, true, map.codes}), "") << std::hex << int(a) << ", " << int(b);
        }
    }
}

// A 16 x 16 grassland map with a flood plain at pixel (8, 8) and tundra at (10, 8): they meet
// at the vertex of tile (9, 9). The flood plain keeps its desert base (0x40), the tundra
// becomes grassland; under --strict the map is refused.
TEST(RepairsOfAPaintedMap, FloodPlainKeepsItsDesertAndStrictRefuses) {
    Surface surface{16, 16, std::vector<ColourRef>(256, terrainSlots[2].builtIn)};
    surface.pixels[8 * 16 + 8] = terrainSlots[4].builtIn;   // flood plain, tile (8, 8)
    surface.pixels[8 * 16 + 10] = terrainSlots[3].builtIn;  // tundra, tile (10, 8)
    LastEditionOptions options;
    options.strict = true;
    const LastScenarioBuild strict = buildLastScenario(surface, options);
    EXPECT_TRUE(strict.bytes.empty());
    EXPECT_EQ(strict.report.cure, RefusalCure::withoutStrict) << strict.report.refusal;

    const LastScenarioBuild repaired = buildLastScenario(surface, {});
    ASSERT_FALSE(repaired.bytes.empty()) << repaired.report.refusal;
    ASSERT_EQ(repaired.report.repairs.repairs.size(), 1u);
    const TileRepair& r = repaired.report.repairs.repairs[0];
    EXPECT_EQ(r.kind, K::flatTerrainChanged);
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 8);
    EXPECT_EQ(r.before, tundra);
    EXPECT_EQ(r.after, grass);
    EXPECT_EQ(last_judge::writtenFileFault(repaired.bytes), "");
    const auto file = last_judge::readWrittenFile(repaired.bytes);
    ASSERT_TRUE(file);
    std::vector<uint8_t> expected(128, grass);
    expected[8 * 8 + 4] = flood;  // record y * 8 + x / 2
    EXPECT_EQ(file->map.codes, expected);
}

}  // namespace
