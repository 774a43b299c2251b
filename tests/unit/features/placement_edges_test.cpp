// Rules of the feature placement at their edges, each on a small hand-made map where one
// rule alone decides, read back from the file as written_map.h reads it:
//   - huts keep 4 king moves apart (hut_placement.h; docs/formats.md, "Huts and camps"): two
//     hut sites exactly 4 apart both get a hut, two 3 apart only one, in each direction on the
//     game's axes and across the wrap;
//   - painted barbarian camps are written whatever becomes of the painted huts (auto, none,
//     painted): nothing else places camps;
//   - a map with a little land where a city may stand, less than one start's share, still
//     gets a start; land where no city may stand gets none.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "biq/last_scenario_build.h"
#include "biq/rules_as_measured.h"
#include "biq/written_map.h"

namespace {

constexpr uint8_t grassland = 0x22, mountains = 0x62, ocean = 0xDD;
constexpr int32_t horses = 0;  // allowed on grassland by the default rules

struct Spot {
    int32_t x, y;  // x + y even
};

LastMap mapOf(int32_t width, int32_t height, uint8_t code) {
    return LastMap{width, height, std::vector<uint8_t>(size_t(width / 2) * size_t(height), code)};
}

size_t tileOf(const LastMap& map, Spot s) { return map.indexOf(s.x, s.y); }

LastEditionOptions onlyWhatIsAsked(bool xWrap) {
    LastEditionOptions o;
    o.xWrap = xWrap;
    o.features.resources = FeatureSource::none;
    o.features.starts = FeatureSource::none;
    o.features.huts = FeatureSource::none;
    o.features.rivers = FeatureSource::none;
    return o;
}

written::Map built(const LastMap& map, const LastEditionOptions& options) {
    const LastScenarioBuild b = buildLastScenario(map, options);
    EXPECT_FALSE(b.bytes.empty()) << b.report.refusal;
    if (b.bytes.empty()) return {};
    return written::read(b.bytes);
}

std::vector<size_t> hutTiles(const written::Map& m) {
    std::vector<size_t> huts;
    for (size_t i = 0; i < m.tiles.size(); ++i)
        if (m.tiles[i].overlays & 0x20) huts.push_back(i);
    return huts;
}

// A 32 x 16 grassland map (256 tiles of land, so five huts are wanted) with a painted horse on
// every tile but the two sites: a hut never shares a tile with a resource, so only the two
// sites may take one, and their distance alone decides whether both do.
TEST(PlacementEdges, TwoHutSitesExactlyTheSpacingApartBothGetAHut) {
    const struct {
        const char* along;
        Spot a, b;
        bool wrap;
        int32_t kingMoves;
    } cases[] = {
        {"the v axis (NE edges)", {8, 8}, {12, 4}, false, 4},
        {"the v axis, one nearer", {8, 8}, {11, 5}, false, 3},
        {"the u axis (SE edges)", {6, 4}, {10, 8}, false, 4},
        {"the u axis, one nearer", {6, 4}, {9, 7}, false, 3},
        {"east (corners)", {8, 8}, {16, 8}, false, 4},
        {"east, one nearer", {8, 8}, {14, 8}, false, 3},
        {"south (corners)", {8, 2}, {8, 10}, false, 4},
        {"south, one nearer", {8, 2}, {8, 8}, false, 3},
        {"4 on u and 2 on v", {8, 4}, {10, 10}, false, 4},
        {"3 on u and 2 on v", {8, 4}, {9, 9}, false, 3},
        {"across the wrap", {2, 8}, {30, 4}, true, 4},
        {"across the wrap, one nearer", {2, 8}, {31, 5}, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.along);
        LastMap map = mapOf(32, 16, grassland);
        MapFeatures layer;
        layer.resources.assign(map.tileCount(), horses);
        layer.resources[tileOf(map, c.a)] = noResource;
        layer.resources[tileOf(map, c.b)] = noResource;
        LastEditionOptions options = onlyWhatIsAsked(c.wrap);
        options.features.resources = FeatureSource::painted;
        options.features.huts = FeatureSource::automatic;
        options.painted = layer;
        const written::Map m = built(map, options);
        ASSERT_EQ(m.tiles.size(), map.tileCount());
        const written::Tile &a = m.at(c.a.x, c.a.y), &b = m.at(c.b.x, c.b.y);
        ASSERT_EQ(m.apart(a, b, true), c.kingMoves) << "the fixture's own distance";
        const std::vector<size_t> huts = hutTiles(m);
        if (c.kingMoves >= 4) {
            EXPECT_EQ(huts, (std::vector<size_t>{std::min(tileOf(map, c.a), tileOf(map, c.b)),
                                                 std::max(tileOf(map, c.a), tileOf(map, c.b))}));
        } else {
            ASSERT_EQ(huts.size(), 1u);
            EXPECT_TRUE(huts[0] == tileOf(map, c.a) || huts[0] == tileOf(map, c.b)) << huts[0];
        }
    }
}

// Camps and huts painted on a grassland map with a strip of ocean; whatever the huts' choice,
// every camp is written as painted (overlay 0x80, tribe 75) and no other tile holds one.
TEST(PlacementEdges, PaintedCampsSurviveHutsAutomaticOrNone) {
    LastMap map = mapOf(32, 32, grassland);
    for (size_t i = 0; i < map.tileCount(); ++i)
        if (map.yOf(i) >= 28) map.codes[i] = ocean;
    const std::vector<size_t> camps = {tileOf(map, {4, 4}), tileOf(map, {20, 10}), tileOf(map, {9, 21})};
    const std::vector<size_t> paintedHuts = {tileOf(map, {12, 4}), tileOf(map, {26, 20})};
    MapFeatures layer;
    layer.overlays.assign(map.tileCount(), 0);
    for (size_t c : camps) layer.overlays[c] = overlayBarbarianCamp;
    for (size_t h : paintedHuts) layer.overlays[h] = overlayGoodyHut;

    const struct {
        const char* huts;
        FeatureSource source;
    } choices[] = {{"auto", FeatureSource::automatic}, {"none", FeatureSource::none}, {"painted", FeatureSource::painted}};
    for (const auto& choice : choices) {
        for (FeatureSource starts : {FeatureSource::none, FeatureSource::automatic}) {
            SCOPED_TRACE(std::string("--huts ") + choice.huts +
                         (starts == FeatureSource::none ? ", no starts" : ", automatic starts"));
            LastEditionOptions options = onlyWhatIsAsked(true);
            options.features.huts = choice.source;
            options.features.starts = starts;
            options.painted = layer;
            const written::Map m = built(map, options);
            ASSERT_EQ(m.tiles.size(), map.tileCount());
            std::vector<size_t> written;
            for (size_t i = 0; i < m.tiles.size(); ++i) {
                if (m.tiles[i].overlays & 0x80) written.push_back(i);
                EXPECT_EQ(m.tiles[i].tribe, (m.tiles[i].overlays & 0x80) ? 75 : -1) << i;
            }
            EXPECT_EQ(written, camps);
            for (size_t c : camps) EXPECT_EQ(m.tiles[c].overlays, 0x80u) << "a camp alone on its tile: " << c;
            const std::vector<size_t> huts = hutTiles(m);
            if (choice.source == FeatureSource::none) {
                EXPECT_TRUE(huts.empty());
            } else if (choice.source == FeatureSource::painted) {
                EXPECT_EQ(huts, paintedHuts);
            } else {
                EXPECT_FALSE(huts.empty());
            }
        }
    }
}

// Fewer tiles where a city may stand than one start's share (3 city radii, 63 tiles): one start
// all the same, on one of them. Land where no city may stand alone: none.
TEST(PlacementEdges, ALittleCityLandStillGetsAStart) {
    const struct {
        int tiles;
        uint8_t code;
        size_t starts;
    } cases[] = {
        {1, grassland, 1}, {2, grassland, 1}, {5, grassland, 1}, {20, grassland, 1}, {62, grassland, 1},
        {5, mountains, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tiles) + " tiles of " + measured::terrainNames[size_t(c.code >> 4)]);
        LastMap map = mapOf(40, 40, ocean);
        // A patch in rows around the middle: tiles 20 wide at most, row after row.
        for (int k = 0; k < c.tiles; ++k) map.codes[map.indexOf(10 + 2 * (k % 10) + (18 + k / 10) % 2, 18 + k / 10)] = c.code;
        LastEditionOptions options = onlyWhatIsAsked(true);
        options.features.starts = FeatureSource::automatic;
        const LastScenarioBuild b = buildLastScenario(map, options);
        ASSERT_FALSE(b.bytes.empty()) << b.report.refusal;
        const written::Map m = written::read(b.bytes);
        int cityLand = 0;
        for (const written::Tile& t : m.tiles) cityLand += measured::cityMayStand(t.terrain);
        ASSERT_EQ(cityLand, c.code == grassland ? c.tiles : 0) << "the fixture's own land";
        ASSERT_EQ(m.slocs.size(), c.starts);
        for (const written::Sloc& s : m.slocs) {
            EXPECT_EQ(s.ownerType, 0);
            EXPECT_TRUE(measured::cityMayStand(m.at(s.x, s.y).terrain)) << s.x << ", " << s.y;
            EXPECT_NE(m.at(s.x, s.y).bonuses & 0x08, 0u);
        }
    }
}

}  // namespace
