#pragma once
// The painted maps the playable-map tests judge, each written by default at the table's fixed
// seed: shapes with room for the world size's civilisations, and two starved maps where one
// terrain is the only home of several resource kinds. Each test file checks its own properties
// on every row; the rows live here so that they all judge the same maps.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <utility>
#include <vector>
#include "biq/last_scenario_build.h"
#include "painted_shapes.h"
#include "written_map.h"

namespace playable {

// The 21 tiles of a city's radius around a tile, as (dx, dy): dx + dy even, |dx| + |dy| <= 4,
// not the four at distance 4 on an axis.
inline std::vector<std::pair<int32_t, int32_t>> radiusSteps() {
    std::vector<std::pair<int32_t, int32_t>> steps;
    for (int32_t dy = -4; dy <= 4; ++dy)
        for (int32_t dx = -4; dx <= 4; ++dx)
            if ((dx + dy) % 2 == 0 && std::abs(dx) + std::abs(dy) <= 4 && std::abs(dx) != 4 && std::abs(dy) != 4)
                steps.push_back({dx, dy});
    return steps;
}

// The tile at (x, y), wrapping x on a map that wraps; null off the map.
inline const written::Tile* tileAt(const written::Map& m, int32_t x, int32_t y) {
    if (y < 0 || y >= m.height) return nullptr;
    if (x < 0 || x >= m.width) {
        if (!m.xWrap) return nullptr;
        x = (x % m.width + m.width) % m.width;
    }
    return &m.at(x, y);
}

inline std::vector<const written::Tile*> startsOf(const written::Map& m) {
    std::vector<const written::Tile*> starts;
    for (const auto& s : m.slocs) starts.push_back(&m.at(s.x, s.y));
    return starts;
}

inline written::Map writtenMap(const Surface& painted, LastEditionOptions options = {}) {
    const LastScenarioBuild build = buildLastScenario(painted, options);
    EXPECT_FALSE(build.bytes.empty()) << build.report.refusal;
    if (build.bytes.empty()) return {};
    return written::read(build.bytes);
}

// A continent of grassland and plains where mountains are the only terrain for Iron,
// Saltpeter, Coal and Uranium and tundra the only one for Oil and Aluminum: no hills, desert,
// jungle, forest or marsh. Mountains in a few small ranges, tundra along the far north.
inline Surface starvedOfHills(int32_t width, int32_t height) {
    using namespace painted;
    Surface s{width, height, std::vector<ColourRef>(size_t(width) * size_t(height))};
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const double dx = (x - width / 2.0) / (width * 0.42), dy = (y - height / 2.0) / (height * 0.44);
            int slot = ocean;
            if (dx * dx + dy * dy < 1.0) {
                slot = (x / 5 + y / 7) % 3 == 0 ? plains : grassland;
                if (y < height / 2 - int32_t(height * 0.44 * 0.8)) slot = tundra;
                const bool range = (y % 24 >= 10 && y % 24 < 13) && (x % 16 >= 6 && x % 16 < 9);
                if (range) slot = mountains;
            }
            s.pixels[size_t(y) * size_t(width) + size_t(x)] = colourOf(slot);
        }
    return s;
}

// A square of grassland with 40 mountain tiles and 70 tundra tiles in it, the rest ocean
// round its shore. A tile is sampled from a pair of pixels side by side, so each pair is
// painted whole and counted once: the counts are of tiles, as written.
inline Surface grasslandWithFewMountains(int32_t side) {
    using namespace painted;
    Surface s{side, side, std::vector<ColourRef>(size_t(side) * size_t(side), colourOf(ocean))};
    int mountainsLeft = 40, tundraLeft = 70;
    for (int32_t y = 2; y < side - 2; ++y)
        for (int32_t pair = 1; pair < side / 2 - 1; ++pair) {
            int slot = grassland;
            if (tundraLeft > 0 && y < 6) {
                slot = tundra;
                --tundraLeft;
            } else if (mountainsLeft > 0 && y % 6 == 3 && pair % 4 < 2) {
                // Ranges of two side by side, room for a cluster of a kind.
                slot = mountains;
                --mountainsLeft;
            }
            s.pixels[size_t(y) * size_t(side) + size_t(2 * pair)] = colourOf(slot);
            s.pixels[size_t(y) * size_t(side) + size_t(2 * pair + 1)] = colourOf(slot);
        }
    return s;
}

// Maps with room for the world size's civilisations, where the land allows the world size's
// distance between them; the starved maps last.
struct Shape {
    const char* name;
    Surface (*paint)();
    size_t starts;  // the world size's civilisations; 0 where the map is not meant to have room
    bool starved;   // one of the starved maps, where the kinds crowd onto few tiles
};
inline void PrintTo(const Shape& s, std::ostream* out) { *out << s.name; }

inline const Shape shapes[] = {
    {"IslandPerPlayerTiny", [] { return painted::islandPerPlayer(60, 60, 2, 2, 11); }, 4, false},
    {"IslandPerPlayerStandard", [] { return painted::islandPerPlayer(100, 100, 4, 2, 10.5); }, 8, false},
    {"IslandPerPlayerWide", [] { return painted::islandPerPlayer(160, 80, 4, 2, 13); }, 8, false},
    {"OneContinentSmall", [] { return painted::oneContinent(80, 80); }, 6, false},
    {"OneContinentStandard", [] { return painted::oneContinent(100, 100); }, 8, false},
    {"OneContinentLarge", [] { return painted::oneContinent(130, 130); }, 12, false},
    {"OneContinentHuge", [] { return painted::oneContinent(300, 150); }, 16, false},
    {"ThinArchipelagoStandard", [] { return painted::thinArchipelago(100, 100); }, 8, false},
    {"ThinArchipelagoTall", [] { return painted::thinArchipelago(80, 120); }, 8, false},
    {"StarvedOfHills", [] { return starvedOfHills(60, 120); }, 0, true},
    {"GrasslandWithFewMountains", [] { return grasslandWithFewMountains(40); }, 0, true},
};

inline std::string nameOf(const ::testing::TestParamInfo<Shape>& info) { return info.param.name; }

}  // namespace playable
