// Painted features made fit for their map: misplaced items refused with their
// pixel or moved to the nearest tile that allows them (the game's distance worked out by
// hand for each case), start locations kept with their warnings, and the features in the
// written file's bytes at the layout's offsets.
#include <gtest/gtest.h>
#include "features/default_rules.h"
#include "biq/last_scenario_build.h"
#include "features/map_features.h"
#include "features/painted_features.h"
#include "map/terrain_slots.h"
#include "test_support.h"

namespace {

using testing_support::int16At;
using testing_support::int32At;

constexpr int32_t horses = 0, whales = 16, fish = 18;

// A width x height map of one terrain code, with some tiles of others.
struct Tile {
    int32_t x, y;
    uint8_t code;
};
LastMap mapOf(int32_t width, int32_t height, uint8_t code, const std::vector<Tile>& others = {}) {
    LastMap map{width, height, std::vector<uint8_t>(size_t(width / 2) * size_t(height), code)};
    for (const Tile& t : others) map.codes[map.indexOf(t.x, t.y)] = t.code;
    return map;
}

MapFeatures nothingOn(const LastMap& map) {
    MapFeatures f;
    f.resources.assign(map.tileCount(), noResource);
    f.overlays.assign(map.tileCount(), 0);
    f.rivers.assign(map.tileCount(), 0);
    return f;
}

PaintedFeaturesRules rulesWith(bool repair, bool xWrap = false) {
    PaintedFeaturesRules rules;
    rules.repair = repair;
    rules.xWrap = xWrap;
    return rules;
}

TEST(PaintedFeatures, AMisplacedItemRefusesTheMapNamingItsPixel) {
    // 16 x 4, grassland with ocean at (11, 1): Whales on grassland at (5, 1), tile 10, whose
    // pixels are (4, 1) and (5, 1); a goody hut on the ocean, tile 13, pixels (10, 1).
    const LastMap map = mapOf(16, 4, 0x22, {{11, 1, 0xDD}});
    MapFeatures painted = nothingOn(map);
    painted.resources[10] = whales;
    painted.overlays[13] = overlayGoodyHut;
    painted.resources[0] = horses;  // allowed on grassland
    const PaintedFeaturesResult r = placePaintedFeatures(painted, map, rulesWith(false));
    ASSERT_TRUE(r.report.refuses());
    ASSERT_EQ(r.report.misplaced.size(), 2u);
    EXPECT_EQ(r.report.misplaced[0].kind, PaintedItemKind::resource);
    EXPECT_EQ(r.report.misplaced[0].resource, whales);
    EXPECT_EQ(r.report.misplaced[0].tile, 10u);
    EXPECT_EQ(r.report.misplaced[1].kind, PaintedItemKind::goodyHut);
    EXPECT_EQ(r.report.misplaced[1].tile, 13u);
    EXPECT_EQ(misplacedItemsRefusal(r.report, map),
              "2 painted items lie where the game does not allow it: Whales at pixel (4, 1) on grassland (it lies on "
              "sea); a goody hut at pixel (10, 1) on ocean (it lies on land)");
}

TEST(PaintedFeatures, MoreThanTenMisplacedItemsAreNamedTenAndCounted) {
    const LastMap map = mapOf(16, 4, 0x22);
    MapFeatures painted = nothingOn(map);
    for (size_t i = 0; i < 13; ++i) painted.resources[i] = whales;
    const std::string text = misplacedItemsRefusal(placePaintedFeatures(painted, map, rulesWith(false)).report, map);
    EXPECT_EQ(text.rfind("13 painted items lie", 0), 0u) << text;
    EXPECT_NE(text.find("Whales at pixel (2, 1) on grassland"), std::string::npos) << text;  // the tenth, tile 9
    EXPECT_EQ(text.find("pixel (4, 1)"), std::string::npos) << text;  // the eleventh is not named
    const std::string more = "; and 3 more";
    EXPECT_EQ(text.substr(text.size() - more.size()), more) << text;
}

TEST(PaintedFeatures, RepairsMoveAResourceToTheNearestTileThatAllowsIt) {
    // 24 x 16 grassland, Whales at (8, 8). The game's distance from there (du = (dx + dy) / 2,
    // dv = (dy - dx) / 2, the larger plus half the smaller):
    //   Q (11, 11): du 3, dv 0, distance 3, tile 137;
    //   P (8, 12): du 2, dv 2, distance 3 (but only 2 king moves), tile 148;
    //   S (10, 6): du 0, dv -2, distance 2, tile 77.
    const Tile q{11, 11, 0xCC}, p{8, 12, 0xCC}, s{10, 6, 0xCC};
    const struct {
        const char* name;
        std::vector<Tile> sea;
        bool fishOnS;
        std::optional<size_t> expected;
    } cases[] = {
        {"equal distances: the first in record order, not the fewest king moves", {q, p}, false, 137},
        {"the nearest", {q, p, s}, false, 77},
        {"not onto a tile that holds a resource", {q, p, s}, true, 137},
        {"left out where no tile allows it", {}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LastMap map = mapOf(24, 16, 0x22, c.sea);
        MapFeatures painted = nothingOn(map);
        const size_t origin = map.indexOf(8, 8);
        painted.resources[origin] = whales;
        if (c.fishOnS) painted.resources[map.indexOf(10, 6)] = fish;
        const PaintedFeaturesResult r = placePaintedFeatures(painted, map, rulesWith(true));
        EXPECT_FALSE(r.report.refuses());
        ASSERT_EQ(r.report.misplaced.size(), 1u);
        EXPECT_EQ(r.report.misplaced[0].movedTo, c.expected);
        std::vector<int32_t> expected(map.tileCount(), noResource);
        if (c.expected) expected[*c.expected] = whales;
        if (c.fishOnS) expected[map.indexOf(10, 6)] = fish;
        EXPECT_EQ(r.features.resources, expected);
    }
}

TEST(PaintedFeatures, RepairsMoveHutsCampsAndStartsOffTheWater) {
    // 16 x 6: ocean in the columns x <= 3, mountains at (4, 2), grassland elsewhere.
    std::vector<Tile> others;
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = y % 2; x <= 3; x += 2) others.push_back({x, y, 0xDD});
    others.push_back({4, 2, 0x62});
    const LastMap map = mapOf(16, 6, 0x22, others);
    MapFeatures painted = nothingOn(map);
    // From (2, 2) (du = (dx + dy) / 2, dv = (dy - dx) / 2, distance the larger plus half the
    // smaller): (4, 2) is at distance 1 (du 1, dv -1), mountains; at distance 2 lie (4, 0)
    // (du 0, dv -2, tile 2), (5, 1) (du 1, dv -2, tile 10), (5, 3) and (4, 4).
    painted.overlays[map.indexOf(2, 2)] = overlayGoodyHut;  // to (4, 2): land, and no city is needed
    painted.starts = {{map.indexOf(2, 2)}};                  // not to the mountains: (4, 0), the first at 2
    // From (3, 3): (4, 2) holds the hut by then; (5, 3) (du 1, dv -1, tile 26) and (4, 4)
    // (du 1, dv 0, tile 34) are at distance 1, and (5, 3) comes first.
    painted.overlays[map.indexOf(3, 3)] = overlayBarbarianCamp;
    const PaintedFeaturesResult r = placePaintedFeatures(painted, map, rulesWith(true));
    ASSERT_EQ(r.report.misplaced.size(), 3u);
    // Tile order, the start before the item on one tile.
    EXPECT_EQ(r.report.misplaced[0].kind, PaintedItemKind::start);
    EXPECT_EQ(r.report.misplaced[1].kind, PaintedItemKind::goodyHut);
    EXPECT_EQ(r.report.misplaced[2].kind, PaintedItemKind::barbarianCamp);
    EXPECT_EQ(r.report.misplaced[0].movedTo, 2u);
    EXPECT_EQ(r.report.misplaced[1].movedTo, map.indexOf(4, 2));
    EXPECT_EQ(r.report.misplaced[2].movedTo, 26u);
    ASSERT_EQ(r.features.starts.size(), 1u);
    EXPECT_EQ(r.features.starts[0].tile, 2u);
    EXPECT_EQ(r.features.overlays[map.indexOf(4, 2)], overlayGoodyHut);
    EXPECT_EQ(r.features.overlays[26], overlayBarbarianCamp);
    EXPECT_EQ(r.features.overlays[map.indexOf(2, 2)], 0u);
}

TEST(PaintedFeatures, RepairsPutNoItemWhereAnItemOfAnyKindWasMoved) {
    // 16 x 6: ocean in the columns x <= 3, grassland elsewhere (Horses may lie there).
    std::vector<Tile> others;
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = y % 2; x <= 3; x += 2) others.push_back({x, y, 0xDD});
    const LastMap map = mapOf(16, 6, 0x22, others);
    MapFeatures painted = nothingOn(map);
    // From (0, 0) the nearest land, at distance 3, is (4, 0) (tile 2) and (4, 2) (tile 18):
    // the hut goes to tile 2.
    painted.overlays[map.indexOf(0, 0)] = overlayGoodyHut;
    // Horses and a camp on (2, 2), the resource first. The Horses go to (4, 2), at distance 1
    // (du 1, dv -1). For the camp that tile and tile 2 are taken, by the Horses and the hut;
    // at distance 2 lie (5, 1) (tile 10), (5, 3) (tile 26) and (4, 4) (tile 34).
    painted.resources[map.indexOf(2, 2)] = horses;
    painted.overlays[map.indexOf(2, 2)] = overlayBarbarianCamp;
    const PaintedFeaturesResult r = placePaintedFeatures(painted, map, rulesWith(true));
    ASSERT_EQ(r.report.misplaced.size(), 3u);
    EXPECT_EQ(r.report.misplaced[0].movedTo, 2u);
    EXPECT_EQ(r.report.misplaced[1].kind, PaintedItemKind::resource);
    EXPECT_EQ(r.report.misplaced[1].movedTo, 18u);
    EXPECT_EQ(r.report.misplaced[2].kind, PaintedItemKind::barbarianCamp);
    EXPECT_EQ(r.report.misplaced[2].movedTo, 10u);
    EXPECT_EQ(r.features.overlays[2], overlayGoodyHut);
    EXPECT_EQ(r.features.resources[18], horses);
    EXPECT_EQ(r.features.overlays[18], 0u);
    EXPECT_EQ(r.features.overlays[10], overlayBarbarianCamp);
}

TEST(PaintedFeatures, StartsAreKeptAsPaintedWithWhatIsAmiss) {
    // 24 x 16 grassland, distance 12. A (4, 4) to B (8, 8): du 4, dv 0, distance 4; B to
    // C (20, 4): du 4, dv -8, distance 10; A to C: du 8, dv -8, distance 12, far enough.
    const LastMap map = mapOf(24, 16, 0x22);
    MapFeatures painted = nothingOn(map);
    const size_t a = map.indexOf(4, 4), b = map.indexOf(8, 8), c = map.indexOf(20, 4);
    painted.starts = {{a}, {b}, {c}};
    painted.resources[b] = horses;  // a start may hold a resource
    const PaintedFeaturesResult r = placePaintedFeatures(painted, map, rulesWith(false));
    EXPECT_FALSE(r.report.refuses());
    ASSERT_EQ(r.features.starts.size(), 3u);
    const size_t inTileOrder[3] = {a, c, b};  // tiles 50, 58, 100
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(r.features.starts[k].tile, inTileOrder[k]);
    EXPECT_EQ(r.features.resources[b], horses);
    EXPECT_EQ(r.report.starts, 3u);
    EXPECT_EQ(r.report.civs, 8);
    EXPECT_EQ(r.report.startsTooClose, 3u);
    ASSERT_TRUE(r.report.closestStarts);
    EXPECT_EQ(*r.report.closestStarts, (std::array<size_t, 2>{a, b}));
    EXPECT_EQ(r.report.closestDistance, 4);

    // A and C alone are 12 apart: not too close.
    painted.starts = {{a}, {c}};
    const PaintedFeaturesResult apart = placePaintedFeatures(painted, map, rulesWith(false));
    EXPECT_EQ(apart.report.startsTooClose, 0u);
    EXPECT_FALSE(apart.report.closestStarts);
}

// A start where no city may stand is misplaced like a start on water. 16 x 16 grassland, the
// start at (8, 8) on the terrain of each case, and mountains at (8, 6). Of the tiles at
// distance 1 from (8, 8) (du = (dx + dy) / 2, dv = (dy - dx) / 2, the larger plus half the
// smaller) the first in record order is (8, 6), tile 52 (du -1, dv -1); with mountains there,
// (7, 7), tile 59 (du -1, dv 0).
TEST(PaintedFeatures, AStartWhereNoCityMayStandIsRefusedOrMoved) {
    const struct {
        uint8_t code;
        const char* name;
    } cases[] = {{0x62, "mountains"}, {0x92, "marsh"}, {0xA2, "volcano"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LastMap map = mapOf(16, 16, 0x22, {{8, 8, c.code}, {8, 6, 0x62}});
        MapFeatures painted = nothingOn(map);
        painted.starts = {{map.indexOf(8, 8)}};
        const PaintedFeaturesResult refused = placePaintedFeatures(painted, map, rulesWith(false));
        ASSERT_TRUE(refused.report.refuses());
        EXPECT_EQ(misplacedItemsRefusal(refused.report, map),
                  std::string("1 painted item lies where the game does not allow it: a start location at pixel (8, 8) on ") +
                      c.name + " (it needs land where a city may stand)");
        const PaintedFeaturesResult moved = placePaintedFeatures(painted, map, rulesWith(true));
        ASSERT_EQ(moved.report.misplaced.size(), 1u);
        EXPECT_EQ(moved.report.misplaced[0].movedTo, std::optional<size_t>(59));
        ASSERT_EQ(moved.features.starts.size(), 1u);
        EXPECT_EQ(moved.features.starts[0].tile, 59u);
    }
}

// The same through the whole build, from a painted bitmap: mountains at pixel (8, 8).
TEST(PaintedFeatures, AStartPaintedOnMountainsRefusesTheMapUnlessRepaired) {
    std::vector<ColourRef> pixels(256, terrainSlots[2].builtIn);
    pixels[8 * 16 + 8] = terrainSlots[6].builtIn;
    const Surface terrain{16, 16, pixels};
    MapFeatures painted = nothingOn(mapOf(16, 16, 0x22));
    painted.starts = {{8 * 8 + 4}};
    LastEditionOptions options;
    options.painted = painted;
    options.features = everyKindPainted();
    const LastScenarioBuild refused = buildLastScenario(terrain, options);
    EXPECT_TRUE(refused.bytes.empty());
    EXPECT_NE(refused.report.refusal.find("a start location at pixel (8, 8) on mountains"), std::string::npos)
        << refused.report.refusal;
    options.repairFeatures = true;
    const LastScenarioBuild moved = buildLastScenario(terrain, options);
    ASSERT_FALSE(moved.bytes.empty()) << moved.report.refusal;
    ASSERT_EQ(moved.features.starts.size(), 1u);
    EXPECT_EQ(moved.features.starts[0].tile, 52u);  // (8, 6): the first of the tiles at distance 1
}

// 1,024 painted starts are written; 1,025 refuse the map before anything else, with the
// count, even when they would be repaired. 64 x 40 grassland has 1,280 tiles.
TEST(PaintedFeatures, MoreThan1024PaintedStartsRefuseTheMap) {
    const LastMap map = mapOf(64, 40, 0x22);
    for (const size_t count : {size_t(1024), size_t(1025)}) {
        SCOPED_TRACE(count);
        MapFeatures painted = nothingOn(map);
        for (size_t t = 0; t < count; ++t) painted.starts.push_back({t});
        painted.starts.push_back({0});  // a start painted twice on a tile is one start
        for (const bool repair : {false, true}) {
            const PaintedFeaturesResult r = placePaintedFeatures(painted, map, rulesWith(repair));
            EXPECT_EQ(r.report.paintedStarts, count);
            EXPECT_EQ(r.report.refuses(), count > 1024);
            if (count > 1024) {
                EXPECT_TRUE(r.features.starts.empty());
                EXPECT_EQ(paintedFeaturesRefusal(r.report, map),
                          "1025 start locations are painted, more than the 1024 a features layer may hold: a map plays "
                          "at most 31 civilisations; so many are most likely the start colour painted over an area");
            } else {
                EXPECT_EQ(r.features.starts.size(), 1024u);
            }
        }
    }
}

TEST(PaintedFeatures, PaintedEdgesBecomeRiversOnlyWhenAsked) {
    const LastMap map = mapOf(16, 4, 0x22);
    MapFeatures painted = nothingOn(map);
    painted.rivers[map.indexOf(4, 2)] = riverEdgeNE;  // to (5, 1)
    PaintedFeaturesRules rules = rulesWith(false);
    const PaintedFeaturesResult laid = placePaintedFeatures(painted, map, rules);
    ASSERT_EQ(laid.features.rivers.size(), map.tileCount());
    EXPECT_EQ(laid.features.rivers[map.indexOf(4, 2)], riverEdgeNE);
    EXPECT_EQ(laid.features.rivers[map.indexOf(5, 1)], riverEdgeSW);
    EXPECT_EQ(laid.report.riverEdges, 1u);
    rules.layRivers = false;
    EXPECT_TRUE(placePaintedFeatures(painted, map, rules).features.rivers.empty());
}

// The bytes of a written map (16 x 16 grassland, one continent, no repair): tile records of
// 49 bytes from 1092 (river +4, resource +6, tribe +18, overlays +33, bonuses +43), the
// resource counts at 816 + 4i, CONT (8 + 12) after the tiles, then SLOC.
TEST(PaintedFeatures, TheWrittenFileHoldsThemWhereTheLayoutSays) {
    const Surface terrain{16, 16, std::vector<ColourRef>(256, terrainSlots[2].builtIn)};
    const LastMap shape = mapOf(16, 16, 0x22);
    MapFeatures painted = nothingOn(shape);
    painted.resources[1] = horses;                   // (2, 0)
    painted.overlays[10] = overlayGoodyHut;          // (5, 1)
    painted.overlays[12] = overlayBarbarianCamp;     // (9, 1)
    painted.starts = {{0}, {85}};                    // (0, 0) and (10, 10)
    painted.rivers[34] = riverEdgeNE;                // (4, 4) to (5, 3), tile 26
    LastEditionOptions options;
    options.painted = painted;
    options.features = everyKindPainted();
    const LastScenarioBuild build = buildLastScenario(terrain, options);
    ASSERT_FALSE(build.bytes.empty()) << build.report.refusal;
    const std::vector<uint8_t>& f = build.bytes;
    ASSERT_EQ(f.size(), 8725u + 49u * 128u + 12u + 20u * 2u);
    auto record = [](size_t i) { return 1092 + 49 * i; };
    EXPECT_EQ(int32At(f, record(1) + 6), horses);
    EXPECT_EQ(int32At(f, record(2) + 6), -1);
    EXPECT_EQ(int32At(f, 816 + 4 * horses), 1);
    for (int32_t k = 1; k < 26; ++k) EXPECT_EQ(int32At(f, 816 + 4 * size_t(k)), 0) << k;
    EXPECT_EQ(int32At(f, record(10) + 33), 0x20);
    EXPECT_EQ(int16At(f, record(10) + 18), -1);
    EXPECT_EQ(int32At(f, record(12) + 33), 0x80);
    EXPECT_EQ(int16At(f, record(12) + 18), 75);
    EXPECT_EQ(int32At(f, record(0) + 43), 0x08);
    EXPECT_EQ(int32At(f, record(85) + 43), 0x08);
    EXPECT_EQ(int32At(f, record(84) + 43), 0);
    EXPECT_EQ(f[record(34) + 4], 0x02);
    EXPECT_EQ(f[record(26) + 4], 0x20);
    const size_t sloc = record(128) + 8 + 12;
    ASSERT_EQ(std::string(f.begin() + long(sloc), f.begin() + long(sloc) + 4), "SLOC");
    EXPECT_EQ(int32At(f, sloc + 4), 2);
    const int32_t expected[2][5] = {{16, 0, 0, 0, 0}, {16, 0, 0, 10, 10}};
    for (size_t k = 0; k < 2; ++k)
        for (size_t j = 0; j < 5; ++j) EXPECT_EQ(int32At(f, sloc + 8 + 20 * k + 4 * j), expected[k][j]) << k << " " << j;
    EXPECT_EQ(std::string(f.begin() + long(sloc) + 48, f.begin() + long(sloc) + 52), "CITY");
    EXPECT_EQ(build.report.features.resources, 1);
    EXPECT_EQ(build.report.features.startsPlaced, 2);
    EXPECT_EQ(build.report.features.riverTiles, 2);
}

TEST(PaintedFeatures, AResourceIsJudgedOnTheTerrainAfterTheRepairs) {
    // Ocean at (8, 8) amid grassland becomes coast: Whales (sea only) may not lie there, Fish may.
    std::vector<ColourRef> pixels(256, terrainSlots[2].builtIn);
    pixels[8 * 16 + 8] = terrainSlots[13].builtIn;
    const Surface terrain{16, 16, pixels};
    const size_t tile = 8 * 8 + 4;
    for (const int32_t resource : {whales, fish}) {
        MapFeatures painted = nothingOn(mapOf(16, 16, 0x22));
        painted.resources[tile] = resource;
        LastEditionOptions options;
        options.painted = painted;
        options.features = everyKindPainted();
        const LastScenarioBuild build = buildLastScenario(terrain, options);
        EXPECT_EQ(build.bytes.empty(), resource == whales) << resource;
        if (resource == whales) {
            EXPECT_NE(build.report.refusal.find("Whales at pixel (8, 8) on coast"), std::string::npos) << build.report.refusal;
        } else {
            EXPECT_EQ(int32At(build.bytes, 1092 + 49 * tile + 6), fish);
        }
    }
}

}  // namespace
