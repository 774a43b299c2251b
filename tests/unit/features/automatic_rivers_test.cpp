// Rivers drawn for a map: checked on the river bytes the writer stores, by the rules the
// game's own generated map keeps (formats measured on it): every edge between two land
// tiles and on both of them, corners by the point rule, each river system reaching the water
// at one point and nowhere else, every other end beside hills, mountains or volcano, no
// loops, every flood plain with a river beside it (an edge or a corner bit). On painted maps
// of several shapes, the committed sample map and, where present, the real samples' terrain.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include "features/automatic_rivers.h"
#include "biq/last_scenario_build.h"
#include "features/map_features.h"
#include "features/river_layout.h"
#include "image/bmp_decoder.h"
#include "map/terrain_palette.h"
#include "test_support.h"

namespace {

using Point = std::pair<int32_t, int32_t>;

struct RiverCheck {
    size_t edges = 0, systems = 0, floodPlains = 0, floodPlainsWithout = 0;
    std::vector<std::string> broken;
};

// Reads rivers off the stored bytes alone, with its own geometry: tile (x, y) has its NE
// edge from its N corner (x, y - 1) to its E corner (x + 1, y), its SE edge from E to its
// S corner (x, y + 1); those two edges of every tile are all the edges there are.
RiverCheck checkRivers(const std::vector<uint8_t>& codes, const std::vector<uint8_t>& rivers, int32_t w, int32_t h,
                       bool wrap) {
    RiverCheck c;
    auto tile = [&](int32_t x, int32_t y) -> int64_t {
        if (y < 0 || y >= h) return -1;
        if (x < 0 || x >= w) {
            if (!wrap) return -1;
            x = (x + w) % w;
        }
        return int64_t(y) * (w / 2) + x / 2;
    };
    auto land = [&](int64_t t) { return t >= 0 && (codes[size_t(t)] & 0x0F) <= 3; };
    auto point = [&](int32_t x, int32_t y) { return Point{wrap ? (x + w) % w : x, y}; };
    std::map<Point, std::set<Point>> next;
    std::vector<uint8_t> recomputed(rivers.size(), 0);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = y % 2; x < w; x += 2) {
            const size_t t = size_t(tile(x, y));
            const struct {
                uint8_t bit, back;
                int32_t dx, dy;
                Point from, to;
            } edges[2] = {{0x02, 0x20, 1, -1, point(x, y - 1), point(x + 1, y)},
                          {0x08, 0x80, 1, 1, point(x + 1, y), point(x, y + 1)}};
            for (const auto& e : edges) {
                if (!(rivers[t] & e.bit)) continue;
                const int64_t other = tile(x + e.dx, y + e.dy);
                if (other < 0 || !(rivers[size_t(other)] & e.back))
                    c.broken.push_back("an edge held on one tile only at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
                if (!land(int64_t(t)) || !land(other)) c.broken.push_back("an edge beside water");
                next[e.from].insert(e.to);
                next[e.to].insert(e.from);
                ++c.edges;
                recomputed[t] |= e.bit;
                if (other >= 0) recomputed[size_t(other)] |= e.back;
            }
        }
    }
    // The corners by the point rule, from the edges alone.
    TileGrid grid(w, h, wrap);
    setRiverCorners(recomputed, grid);
    if (recomputed != rivers) c.broken.push_back("corner bits that the point rule does not give");
    auto tilesAround = [&](const Point& p) {
        return std::vector<int64_t>{tile(p.first, p.second - 1), tile(p.first, p.second + 1), tile(p.first - 1, p.second),
                                    tile(p.first + 1, p.second)};
    };
    auto touchesWater = [&](const Point& p) {
        for (int64_t t : tilesAround(p))
            if (t >= 0 && !land(t)) return true;
        return false;
    };
    auto touchesHigh = [&](const Point& p) {
        for (int64_t t : tilesAround(p))
            if (t >= 0 && ((codes[size_t(t)] >> 4) == 5 || (codes[size_t(t)] >> 4) == 6 || (codes[size_t(t)] >> 4) == 10))
                return true;
        return false;
    };
    std::set<Point> seen;
    for (const auto& [start, unused] : next) {
        if (seen.count(start)) continue;
        ++c.systems;
        std::vector<Point> system{start}, stack{start};
        seen.insert(start);
        size_t degrees = 0;
        while (!stack.empty()) {
            const Point p = stack.back();
            stack.pop_back();
            degrees += next[p].size();
            for (const Point& q : next[p])
                if (seen.insert(q).second) {
                    system.push_back(q);
                    stack.push_back(q);
                }
        }
        if (degrees / 2 != system.size() - 1) c.broken.push_back("a river system with a loop");
        size_t mouths = 0;
        for (const Point& p : system) {
            if (touchesWater(p)) ++mouths;
            else if (next[p].size() == 1 && !touchesHigh(p)) c.broken.push_back("a source away from hills and mountains");
        }
        if (mouths != 1) c.broken.push_back("a river system with " + std::to_string(mouths) + " points at the water");
    }
    for (size_t t = 0; t < codes.size(); ++t) {
        if ((codes[t] >> 4) != 4) continue;
        ++c.floodPlains;
        c.floodPlainsWithout += rivers[t] == 0;
    }
    return c;
}

// The terrain codes and river bytes of a written file (tile records of 49 bytes from 1092).
struct Written {
    std::vector<uint8_t> codes, rivers;
};
Written tilesOf(const std::vector<uint8_t>& file, size_t tiles) {
    Written w;
    for (size_t i = 0; i < tiles; ++i) {
        w.rivers.push_back(file[1092 + 49 * i + 4]);
        w.codes.push_back(file[1092 + 49 * i + 38]);
    }
    return w;
}

LastScenarioBuild withAutomaticRivers(const Surface& terrain, bool xWrap, uint32_t seed = 7) {
    LastEditionOptions options;
    options.features.rivers = FeatureSource::automatic;
    options.xWrap = xWrap;
    options.seed = seed;
    return buildLastScenario(terrain, options);
}

// Painted maps, one pixel pair a tile: an island with a ridge of hills and mountains down its
// middle, a valley of flood plains and a lake; a map 3 rows of land high; land with no hills.
constexpr int ocean = 13, coast = 12, grass = 2, plains = 1, hills = 5, mountains = 6, flood = 4, desert = 0;
Surface paint(int32_t w, int32_t h, int (*slotAt)(int32_t x, int32_t y, int32_t w, int32_t h)) {
    Surface s{w, h, std::vector<ColourRef>(size_t(w) * size_t(h))};
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) s.pixels[size_t(y) * size_t(w) + size_t(x)] = builtInPalette()[size_t(slotAt(x / 2 * 2, y, w, h))];
    return s;
}
int island(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (x < 6 || y < 4 || x >= w - 6 || y >= h - 4) return ocean;
    if (x < 8 || y < 6 || x >= w - 8 || y >= h - 6) return coast;
    if (x >= 50 && x < 56 && y >= 20 && y < 24) return coast;  // a lake
    if (x >= w / 2 - 2 && x < w / 2 + 2) return y % 7 == 0 ? hills : mountains;
    if (x == 30 && y >= 10 && y < 40) return flood;  // a valley one tile wide
    return (x / 2 + y) % 5 == 0 ? plains : grass;
}
int strip(int32_t x, int32_t y, int32_t, int32_t) {
    if (y < 4 || y > 11) return ocean;
    return x % 12 == 0 ? hills : x % 12 == 6 && y > 5 && y < 10 ? flood : grass;
}
int flatland(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (y < 4 || y >= h - 4) return ocean;
    return x < w / 2 ? flood : desert;
}

TEST(AutomaticRivers, PaintedMapsGetRiversByTheGamesRules) {
    const struct {
        const char* name;
        Surface terrain;
        bool wrap;
        // Of its flood plain tiles, those that may be left without: none on the island; on the
        // strip rivers from the hills to each of its five valleys would take more than the
        // 15 edges per 100 land tiles that rivers may have, so only about half get one.
        double mostLeft;
    } maps[] = {
        {"an island with a ridge and a valley", paint(80, 60, island), false, 0},
        {"a thin strip of land round the world", paint(64, 16, strip), true, 0.5},
    };
    for (const auto& m : maps) {
        SCOPED_TRACE(m.name);
        const LastScenarioBuild build = withAutomaticRivers(m.terrain, m.wrap);
        ASSERT_FALSE(build.bytes.empty()) << build.report.refusal;
        const size_t tiles = size_t(m.terrain.width / 2) * size_t(m.terrain.height);
        const Written w = tilesOf(build.bytes, tiles);
        const RiverCheck c = checkRivers(w.codes, w.rivers, m.terrain.width, m.terrain.height, m.wrap);
        EXPECT_TRUE(c.broken.empty()) << c.broken.front();
        EXPECT_GT(c.edges, 0u);
        EXPECT_GT(c.floodPlains, 0u);
        EXPECT_LE(double(c.floodPlainsWithout), m.mostLeft * double(c.floodPlains)) << "of " << c.floodPlains;
        EXPECT_EQ(build.report.features.floodPlainsWithoutRiver, int64_t(c.floodPlainsWithout));
        EXPECT_GT(build.report.features.riversDrawn, 0);
        // The same seed gives the same rivers.
        EXPECT_EQ(tilesOf(withAutomaticRivers(m.terrain, m.wrap).bytes, tiles).rivers, w.rivers);
    }
}

long noRiverWarnings(const LastScenarioBuild& build) {
    const std::vector<std::string>& w = build.report.features.warnings;
    return long(std::count_if(w.begin(), w.end(), [](const std::string& t) { return t.rfind("no river drawn", 0) == 0; }));
}

TEST(AutomaticRivers, NoRiverRisesWithoutHillsNorRunsWithoutWater) {
    // Flood plain and desert between two seas, no hills: no river, every flood plain said.
    const Surface flat = paint(40, 20, flatland);
    LastScenarioBuild build = withAutomaticRivers(flat, true);
    ASSERT_FALSE(build.bytes.empty());
    Written w = tilesOf(build.bytes, 400);
    EXPECT_EQ(w.rivers, std::vector<uint8_t>(400, 0));
    const RiverCheck c = checkRivers(w.codes, w.rivers, 40, 20, true);
    EXPECT_GT(c.floodPlains, 0u);
    // One warning says why, instead of one about each kind of tile left without.
    const std::vector<std::string>& warnings = build.report.features.warnings;
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("river") != std::string::npos; }),
              1);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "no river drawn: no tile beside hills, mountains or volcano lies where a river from it can "
                        "reach water"),
              warnings.end());
    EXPECT_EQ(build.report.features.floodPlainsWithoutRiver, 0);
    // Land everywhere, mountains too: no water to reach.
    const Surface dry = paint(32, 32, [](int32_t x, int32_t y, int32_t, int32_t) { return (x + y) % 6 == 0 ? mountains : grass; });
    build = withAutomaticRivers(dry, true);
    EXPECT_EQ(tilesOf(build.bytes, 512).rivers, std::vector<uint8_t>(512, 0));
    EXPECT_EQ(noRiverWarnings(build), 1);
    // Hills by the sea with room for a river: drawn, and no such warning.
    build = withAutomaticRivers(paint(80, 60, island), false);
    EXPECT_EQ(noRiverWarnings(build), 0);
}

void checkRealTerrain(const Surface& terrain, bool wrap) {
    const LastScenarioBuild build = withAutomaticRivers(terrain, wrap, 625883218);
    ASSERT_FALSE(build.bytes.empty()) << build.report.refusal;
    const size_t tiles = size_t(terrain.width / 2) * size_t(terrain.height);
    const Written w = tilesOf(build.bytes, tiles);
    const RiverCheck c = checkRivers(w.codes, w.rivers, terrain.width, terrain.height, wrap);
    EXPECT_TRUE(c.broken.empty()) << c.broken.front();
    EXPECT_GT(c.systems, 3u);
    EXPECT_EQ(int64_t(c.floodPlainsWithout), build.report.features.floodPlainsWithoutRiver);
    EXPECT_EQ(c.floodPlainsWithout, 0u) << "of " << c.floodPlains;
}

TEST(AutomaticRivers, TheSampleMapAndTheRealMapsGetThemToo) {
    {
        SCOPED_TRACE("island-100.bmp");
        terrainPalette = builtInPalette();
        const std::vector<uint8_t> bytes = testing_support::readBytes(std::string(TILEWERK_DATA_DIR) + "/samples/island-100.bmp");
        std::optional<Image> image = decodeBmp(bytes.data(), bytes.size());
        ASSERT_TRUE(image);
        checkRealTerrain(Surface{image->width, image->height, image->pixels}, true);
    }
    // The real maps' terrain as the game holds it, painted back one pair a tile.
    for (const auto& [name, wrap] : {std::pair{"custom-map-with-units.biq", true}}) {
        SCOPED_TRACE(name);
        const std::filesystem::path sample = std::filesystem::path(TILEWERK_SAMPLES_DIR) / name;
        if (!std::filesystem::exists(sample)) GTEST_SKIP() << sample << " is absent: the shared samples are not beside this clone";
        const std::vector<uint8_t> file = testing_support::readBytes(sample.string());
        LastMap map{100, 100, {}};
        for (size_t i = 0; i < 5000; ++i) map.codes.push_back(file[1092 + 49 * i + 38]);
        LastEditionOptions options;
        options.features.rivers = FeatureSource::automatic;
        options.seed = 625883218;
        const LastScenarioBuild build = buildLastScenario(map, options);
        ASSERT_FALSE(build.bytes.empty()) << build.report.refusal;
        const Written w = tilesOf(build.bytes, 5000);
        const RiverCheck c = checkRivers(w.codes, w.rivers, 100, 100, wrap);
        EXPECT_TRUE(c.broken.empty()) << c.broken.front();
        EXPECT_EQ(c.floodPlains, 26u);
        // One of them, in a valley whose rivers would pinch a tile between them, may be left.
        EXPECT_LE(c.floodPlainsWithout, 1u);
        // About as much river as the game's generator drew there (267 tiles).
        size_t riverTiles = 0;
        for (uint8_t r : w.rivers) riverTiles += r != 0;
        EXPECT_GT(riverTiles, 267u / 2);
        EXPECT_LT(riverTiles, 267u * 2);
    }
}

}  // namespace
