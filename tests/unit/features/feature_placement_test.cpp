// The choices of where each kind of feature comes from, through the writer's build: how many
// start locations and what is said about them (too little room, too close, fewer than the
// world size's civilisations, none), kinds left out, the seed, and a painted layer taken as
// painted. Read back from the bytes as written_map.h reads them.
#include <gtest/gtest.h>
#include <climits>
#include <set>
#include "biq/last_scenario_build.h"
#include "biq/painted_shapes.h"
#include "biq/rules_as_measured.h"
#include "biq/written_map.h"

namespace {

bool saysSomething(const LastScenarioBuild& b, const std::string& part) {
    for (const std::string& w : b.report.features.warnings)
        if (w.find(part) != std::string::npos) return true;
    return false;
}

int closestStarts(const written::Map& m) {
    int closest = -1;
    for (const auto& a : m.slocs)
        for (const auto& b : m.slocs) {
            if (&a == &b) continue;
            const int d = m.apart(m.at(a.x, a.y), m.at(b.x, b.y), false);
            closest = closest < 0 ? d : std::min(closest, d);
        }
    return closest;
}

TEST(FeaturePlacement, AMapTooSmallForItsStartsGetsFewer) {
    // A Tiny world (4 civilisations) whose one island has room for one start: about 110 tiles
    // of land where a city may stand, fewer than the 2 x 63 of two starts.
    const LastScenarioBuild one = buildLastScenario(painted::oneIsland(60, 60, 9), {});
    ASSERT_FALSE(one.bytes.empty()) << one.report.refusal;
    const written::Map m = written::read(one.bytes);
    int cityLand = 0;
    for (const auto& t : m.tiles) cityLand += measured::cityMayStand(t.terrain);
    ASSERT_LT(cityLand, 2 * 63);
    ASSERT_GE(cityLand, 63);
    EXPECT_EQ(m.slocs.size(), 1u);
    EXPECT_EQ(one.report.features.startsWanted, 4);
    EXPECT_TRUE(saysSomething(one, "room for 1 start location")) << one.report.features.warnings.size();
    // Bigger, room for two or three: as many as it has room for.
    const LastScenarioBuild some = buildLastScenario(painted::oneIsland(60, 60, 14), {});
    const written::Map n = written::read(some.bytes);
    cityLand = 0;
    for (const auto& t : n.tiles) cityLand += measured::cityMayStand(t.terrain);
    ASSERT_LT(cityLand, 4 * 63);
    ASSERT_GE(cityLand, 2 * 63);
    EXPECT_EQ(int(n.slocs.size()), cityLand / 63);
    EXPECT_TRUE(saysSomething(some, "placed " + std::to_string(cityLand / 63) + " of 4"));
    // All ocean: no start, said so.
    const LastScenarioBuild none = buildLastScenario(painted::paint(60, 60, [](int32_t, int32_t) { return false; }), {});
    EXPECT_TRUE(written::read(none.bytes).slocs.empty());
    EXPECT_TRUE(saysSomething(none, "room for 0 start locations"));
}

TEST(FeaturePlacement, StartsAsFarApartAsTheLandAllowsAndSaidWhenCloser) {
    // Twelve starts asked for on one continent of a Tiny world (distance 11): there is room
    // (12 x 63 tiles) but not for that distance.
    LastEditionOptions options;
    options.features.startCount = 12;
    const LastScenarioBuild b = buildLastScenario(painted::oneContinent(60, 60), options);
    ASSERT_FALSE(b.bytes.empty()) << b.report.refusal;
    const written::Map m = written::read(b.bytes);
    EXPECT_EQ(m.slocs.size(), 12u);
    const int closest = closestStarts(m);
    EXPECT_LT(closest, 11);
    EXPECT_GE(closest, 5) << "spread over the land, not bunched";
    EXPECT_EQ(b.report.features.closestStarts, closest);
    EXPECT_TRUE(saysSomething(b, "the closest two start locations are " + std::to_string(closest) + " apart"));
    EXPECT_FALSE(saysSomething(b, "fewer than")) << "more starts than civilisations is no cause for a warning";
}

// The spacing a greedy farthest-point search over the city land reaches for count starts:
// from the first such tile in tile order, each next the one farthest from those taken (the
// first among equals), the game's distance as docs/formats.md defines it.
int farthestPointSpacing(const written::Map& m, size_t count) {
    std::vector<const written::Tile*> land;
    for (const auto& t : m.tiles)
        if (measured::cityMayStand(t.terrain)) land.push_back(&t);
    std::vector<int> nearest(land.size(), INT_MAX);
    int spacing = INT_MAX;
    size_t next = 0;
    for (size_t taken = 0; taken < count && next < land.size(); ++taken) {
        spacing = std::min(spacing, nearest[next]);
        nearest[next] = -1;
        const written::Tile& t = *land[next];
        int farthest = -1;
        for (size_t k = 0; k < land.size(); ++k) {
            if (nearest[k] >= 0) nearest[k] = std::min(nearest[k], m.apart(t, *land[k], false));
            if (nearest[k] > farthest) {
                farthest = nearest[k];
                next = k;
            }
        }
    }
    return spacing;
}

TEST(FeaturePlacement, AutomaticStartsAtLeastAsFarApartAsAFarthestPointSearchReaches) {
    // Continents and islands of several world sizes; the island at seed 2 came out 17 apart
    // where the search reaches 18.
    struct Shape {
        const char* name;
        Surface map;
    };
    const Shape shapes[] = {{"continent 180", painted::oneContinent(180, 180)},
                            {"continent 100", painted::oneContinent(100, 100)},
                            {"thin archipelago", painted::thinArchipelago(120, 120)},
                            {"island", painted::oneIsland(140, 140, 45)}};
    for (const Shape& shape : shapes)
        for (uint32_t seed : {1u, 2u, 5u}) {
            LastEditionOptions options;
            options.seed = seed;
            const LastScenarioBuild b = buildLastScenario(shape.map, options);
            ASSERT_FALSE(b.bytes.empty()) << b.report.refusal;
            const written::Map m = written::read(b.bytes);
            ASSERT_GE(m.slocs.size(), 2u) << shape.name;
            const int bound = std::min(m.distance, farthestPointSpacing(m, m.slocs.size()));
            EXPECT_GE(closestStarts(m), bound) << shape.name << " seed " << seed;
        }
}

TEST(FeaturePlacement, AnExplicitCountIsPlacedWhereverTheLandHasTheTiles) {
    // 16 x 16 all land: 128 tiles, less than 63 a start, but 4 tiles are all 4 starts need.
    const Surface land = painted::paint(16, 16, [](int32_t, int32_t) { return true; });
    LastEditionOptions four;
    four.features.startCount = 4;
    const LastScenarioBuild b = buildLastScenario(land, four);
    ASSERT_FALSE(b.bytes.empty()) << b.report.refusal;
    const written::Map m = written::read(b.bytes);
    ASSERT_EQ(m.slocs.size(), 4u);
    std::set<std::pair<int, int>> at;
    for (const auto& s : m.slocs) {
        EXPECT_TRUE(measured::cityMayStand(m.at(s.x, s.y).terrain));
        at.insert({s.x, s.y});
    }
    EXPECT_EQ(at.size(), 4u);
    const int closest = closestStarts(m);
    EXPECT_LT(closest, m.distance);
    EXPECT_TRUE(saysSomething(b, "the closest two start locations are " + std::to_string(closest) + " apart, less than the " +
                                     std::to_string(m.distance)));
    EXPECT_FALSE(saysSomething(b, "placed")) << "no start left out";
}

TEST(FeaturePlacement, AnExplicitCountBeyondTheCityLandGetsAsManyAsItHas) {
    // A speck of an island: fewer tiles where a city may stand than the 31 starts asked for.
    const Surface speck = painted::paint(40, 40, [](int32_t x, int32_t y) { return x >= 18 && x < 22 && y >= 18 && y < 24; });
    LastEditionOptions many;
    many.features.startCount = 31;
    const LastScenarioBuild b = buildLastScenario(speck, many);
    ASSERT_FALSE(b.bytes.empty()) << b.report.refusal;
    const written::Map m = written::read(b.bytes);
    int cityLand = 0;
    for (const auto& t : m.tiles) cityLand += measured::cityMayStand(t.terrain);
    ASSERT_GT(cityLand, 1);
    ASSERT_LT(cityLand, 31);
    EXPECT_EQ(int(m.slocs.size()), cityLand);
    const std::string n = std::to_string(cityLand);
    EXPECT_TRUE(saysSomething(b, "the map has " + n + " tiles of land where a city may stand, room for " + n +
                                     " start locations: placed " + n + " of 31"));
}

TEST(FeaturePlacement, AnIslandPerPlayerGivesEachIslandOne) {
    // Eight islands on a Standard world, each with room for two starts: each gets one.
    const LastScenarioBuild b = buildLastScenario(painted::islandPerPlayer(100, 100, 4, 2, 10.5), {});
    const written::Map m = written::read(b.bytes);
    ASSERT_EQ(m.slocs.size(), 8u);
    std::set<int> islands;
    for (const auto& s : m.slocs) islands.insert((s.x - s.y % 2) / 25 + 4 * (s.y / 50));
    EXPECT_EQ(islands.size(), 8u);
}

TEST(FeaturePlacement, KindsChosenOrLeftOut) {
    const Surface map = painted::oneContinent(80, 80);
    LastEditionOptions three;
    three.features.startCount = 3;
    LastScenarioBuild b = buildLastScenario(map, three);
    written::Map m = written::read(b.bytes);
    EXPECT_EQ(m.slocs.size(), 3u);
    EXPECT_TRUE(saysSomething(b, "3 start locations asked for, fewer than the 6 civilisations of a Small world"));

    LastEditionOptions noStarts;
    noStarts.features.starts = FeatureSource::none;
    b = buildLastScenario(map, noStarts);
    m = written::read(b.bytes);
    EXPECT_TRUE(m.slocs.empty());
    EXPECT_TRUE(saysSomething(b, "no start locations"));
    int horses = 0, huts = 0;
    for (const auto& t : m.tiles) {
        horses += t.resource == 0;
        huts += (t.overlays & 0x20) != 0;
        EXPECT_EQ(t.bonuses & 0x08, 0u);
    }
    // Horses still by the world size's six civilisations: 1.6 each.
    EXPECT_GE(horses, 5);
    EXPECT_LE(horses, 14);
    EXPECT_GT(huts, 0);

    LastEditionOptions bare;
    bare.features.resources = FeatureSource::none;
    bare.features.huts = FeatureSource::none;
    b = buildLastScenario(map, bare);
    m = written::read(b.bytes);
    EXPECT_EQ(m.slocs.size(), 6u);
    for (const auto& t : m.tiles) {
        EXPECT_EQ(t.resource, -1);
        EXPECT_EQ(t.overlays, 0u);
    }
    for (int32_t c : m.counts) EXPECT_EQ(c, 0);
    EXPECT_EQ(b.report.features.resources, 0);
    EXPECT_EQ(b.report.features.huts, 0);
}

TEST(FeaturePlacement, TheSeedDecides) {
    const Surface map = painted::oneContinent(80, 80);
    const auto first = buildLastScenario(map, {}).bytes;
    EXPECT_EQ(buildLastScenario(map, {}).bytes, first);
    LastEditionOptions seeded;
    seeded.seed = 7;
    const auto seven = buildLastScenario(map, seeded);
    EXPECT_EQ(buildLastScenario(map, seeded).bytes, seven.bytes);
    // Another seed, other resources.
    const written::Map a = written::read(first), b = written::read(seven.bytes);
    int differing = 0;
    for (size_t i = 0; i < a.tiles.size(); ++i) differing += a.tiles[i].resource != b.tiles[i].resource;
    EXPECT_GT(differing, 0);
}

TEST(FeaturePlacement, TerrainOnlyTakesNoFeaturesAtAll) {
    LastEditionOptions only;
    only.terrainOnly = true;
    only.features.rivers = FeatureSource::automatic;  // not looked at
    const LastScenarioBuild b = buildLastScenario(painted::oneContinent(80, 80), only);
    ASSERT_FALSE(b.bytes.empty()) << b.report.refusal;
    const written::Map m = written::read(b.bytes);
    EXPECT_TRUE(m.slocs.empty());
    EXPECT_EQ(m.fileSize, 8725 + 49 * m.tiles.size() + 12 * m.continents);
    EXPECT_TRUE(b.report.features.warnings.empty());
}

// A painted layer, as the features bitmap will give it, is written as painted.
TEST(FeaturePlacement, APaintedLayerIsWrittenAsPainted) {
    const Surface map = painted::oneContinent(80, 80);
    const LastScenarioBuild plain = buildLastScenario(map, {});
    const LastMap& terrain = plain.map;
    const size_t tiles = terrain.tileCount();
    MapFeatures layer;
    layer.resources.assign(tiles, -1);
    layer.overlays.assign(tiles, 0);
    layer.rivers.assign(tiles, 0);
    size_t grass = tiles, sea = tiles;
    std::vector<size_t> plains;  // the first three
    for (size_t i = 0; i < tiles; ++i) {
        // Grassland whose neighbour across its NE edge is land too: a river may run there.
        const int32_t x = terrain.xOf(i), y = terrain.yOf(i);
        const bool landNE = y > 0 && x + 1 < terrain.width && (terrain.codes[terrain.indexOf(x + 1, y - 1)] & 0x0F) <= 3;
        if (terrain.codes[i] == 0x22 && landNE && grass == tiles) grass = i;
        if (terrain.codes[i] == 0xBB && sea == tiles) sea = i;
        if (terrain.codes[i] == 0x11 && plains.size() < 3) plains.push_back(i);
    }
    ASSERT_LT(grass, tiles);
    ASSERT_LT(sea, tiles);
    ASSERT_EQ(plains.size(), 3u);
    const size_t land = plains[0];
    layer.resources[grass] = 19;  // cattle on grassland
    layer.overlays[land] = overlayBarbarianCamp;
    layer.rivers[grass] = 0x02;
    layer.starts = {{plains[2]}, {plains[1]}};  // written in tile order

    LastEditionOptions options;
    options.features = everyKindPainted();
    options.painted = layer;
    const LastScenarioBuild b = buildLastScenario(map, options);
    ASSERT_FALSE(b.bytes.empty()) << b.report.refusal;
    const written::Map m = written::read(b.bytes);
    EXPECT_EQ(m.tiles[grass].resource, 19);
    EXPECT_EQ(m.counts[19], 1);
    EXPECT_EQ(b.report.features.resources, 1) << "nothing added";
    EXPECT_EQ(m.tiles[land].overlays, 0x80u);
    EXPECT_EQ(m.tiles[land].tribe, 75);
    // The edge on both of its tiles: NE here, SW on the tile across it.
    EXPECT_EQ(m.tiles[grass].river, 0x02);
    EXPECT_EQ(m.tiles[terrain.indexOf(terrain.xOf(grass) + 1, terrain.yOf(grass) - 1)].river, 0x20);
    ASSERT_EQ(m.slocs.size(), 2u);
    EXPECT_EQ(m.slocs[0].y * 40 + m.slocs[0].x / 2, int(plains[1]));
    EXPECT_EQ(m.slocs[1].y * 40 + m.slocs[1].x / 2, int(plains[2]));
    // Fewer than the world size's six: said where the layer is fitted, naming no pixels here.
    EXPECT_EQ(b.report.paintedFeatures.starts, 2u);
    EXPECT_EQ(b.report.paintedFeatures.civs, 6);

    // Cattle on coast, which the default rules do not allow: refused, naming the tile.
    layer.resources[sea] = 19;
    options.painted = layer;
    const LastScenarioBuild wrong = buildLastScenario(map, options);
    EXPECT_TRUE(wrong.bytes.empty());
    // The tile's item is painted in the left pixel of its pair: x = 2 (i mod 40).
    const std::string at = "(" + std::to_string(2 * (sea % 40)) + ", " + std::to_string(terrain.yOf(sea)) + ")";
    EXPECT_NE(wrong.report.refusal.find("Cattle at pixel " + at + " on coast"), std::string::npos) << wrong.report.refusal;

    // Painted kinds without a layer, a layer of another size: refused.
    LastEditionOptions noLayer;
    noLayer.features.huts = FeatureSource::painted;
    EXPECT_NE(buildLastScenario(map, noLayer).report.refusal.find("painted goody huts need a painted features layer"),
              std::string::npos);
    LastEditionOptions misfit = options;
    misfit.painted->resources.resize(tiles - 1);
    EXPECT_TRUE(buildLastScenario(map, misfit).bytes.empty());
}

}  // namespace

namespace {

// A resource the default rules allow on this terrain byte, by docs/formats.md's table; -1
// where none is.
int32_t someResourceFor(uint8_t code) {
    const int terrain = code >> 4;
    for (size_t r = 0; r < 26; ++r)
        if (terrain < 14 && measured::resources[r].allowedOn.count(measured::terrainNames[size_t(terrain)]) > 0)
            return int32_t(r);
    return -1;
}

// Painted items on exactly the tiles where the automatic starts go on a map without them: the
// starts placed beside them must keep off, or they would land on the same tiles again (the
// seed, and so the choice, is the map's).
TEST(FeaturePlacement, AutomaticStartsKeepOffPaintedResourcesAndHuts) {
    const Surface map = painted::oneContinent(80, 80);
    const LastScenarioBuild plain = buildLastScenario(map, {});
    const written::Map before = written::read(plain.bytes);
    ASSERT_EQ(before.slocs.size(), 6u);
    const size_t tiles = plain.map.tileCount();
    MapFeatures layer;
    layer.resources.assign(tiles, -1);
    layer.overlays.assign(tiles, 0);
    std::set<size_t> taken;
    for (size_t k = 0; k < before.slocs.size(); ++k) {
        const size_t tile = size_t(before.slocs[k].y) * 40 + size_t(before.slocs[k].x / 2);
        if (k % 2 == 0) layer.overlays[tile] = overlayGoodyHut;
        else layer.resources[tile] = someResourceFor(plain.map.codes[tile]);
        ASSERT_TRUE(k % 2 == 0 || layer.resources[tile] >= 0) << "a start on terrain of no resource";
        taken.insert(tile);
    }
    LastEditionOptions options;
    options.features = everyKindPainted();
    options.features.starts = FeatureSource::automatic;
    options.painted = layer;
    const LastScenarioBuild b = buildLastScenario(map, options);
    ASSERT_FALSE(b.bytes.empty()) << b.report.refusal;
    const written::Map m = written::read(b.bytes);
    ASSERT_EQ(m.slocs.size(), 6u);
    for (const auto& s : m.slocs) {
        SCOPED_TRACE(std::to_string(s.x) + ", " + std::to_string(s.y));
        const size_t tile = size_t(s.y) * 40 + size_t(s.x / 2);
        EXPECT_EQ(taken.count(tile), 0u);
        EXPECT_EQ(m.tiles[tile].resource, -1);
        EXPECT_EQ(m.tiles[tile].overlays, 0u);
    }
    // The painted items themselves are written as painted, and nothing is added to them.
    for (size_t tile : taken) {
        EXPECT_EQ(m.tiles[tile].resource, layer.resources[tile]) << tile;
        EXPECT_EQ(m.tiles[tile].overlays, layer.overlays[tile]) << tile;
    }
    EXPECT_EQ(b.report.features.resources, 3);
    EXPECT_EQ(b.report.features.huts, 3);
}

// Painted huts on every fourth land tile and painted starts: the automatic resources keep off
// both.
TEST(FeaturePlacement, AutomaticResourcesKeepOffPaintedHutsAndStarts) {
    const Surface map = painted::oneContinent(80, 80);
    const LastScenarioBuild plain = buildLastScenario(map, {});
    const size_t tiles = plain.map.tileCount();
    MapFeatures layer;
    layer.resources.assign(tiles, -1);
    layer.overlays.assign(tiles, 0);
    std::vector<size_t> huts, starts;
    for (size_t i = 0; i < tiles; ++i) {
        if (!measured::cityMayStand(plain.map.codes[i])) continue;
        if (i % 4 == 0) huts.push_back(i);
        else if (starts.size() < 6 && i % 97 == 1) starts.push_back(i);
    }
    ASSERT_EQ(starts.size(), 6u);
    for (size_t h : huts) layer.overlays[h] = overlayGoodyHut;
    for (size_t s : starts) layer.starts.push_back({s});
    LastEditionOptions options;
    options.features = everyKindPainted();
    options.features.resources = FeatureSource::automatic;
    options.painted = layer;
    const LastScenarioBuild b = buildLastScenario(map, options);
    ASSERT_FALSE(b.bytes.empty()) << b.report.refusal;
    const written::Map m = written::read(b.bytes);
    EXPECT_GT(b.report.features.resources, 50);
    for (size_t h : huts) {
        EXPECT_EQ(m.tiles[h].resource, -1) << h;
        EXPECT_EQ(m.tiles[h].overlays, uint32_t(overlayGoodyHut)) << h;
    }
    ASSERT_EQ(m.slocs.size(), 6u);
    for (size_t s : starts) EXPECT_EQ(m.tiles[s].resource, -1) << s;
}

}  // namespace
