// One small map per rule of the start placement and of the fairness step, each built so that
// the placement would break the rule without it: a city that grows before a richer forest, no
// capital on forest where grassland is as good, none at the poles of a tall map, none beside
// a volcano, one on a river where the land is alike; bonus resources moved, never stacked,
// until the starts are fair and grow, strategic resources and luxuries left where they lie.
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include "features/start_fairness.h"
#include "features/start_placement.h"

namespace {

constexpr uint8_t desert = 0x00, plains = 0x11, grassland = 0x22, forest = 0x71, volcano = 0xA2;
constexpr int32_t wheat = 20, cattle = 19, iron = 1, wines = 8;

struct Land {
    TileGrid grid;
    std::vector<uint8_t> codes;
    Land(int32_t width, int32_t height, uint8_t code)
        : grid(width, height, false), codes(grid.tileCount(), code) {}
    void set(int32_t x, int32_t y, uint8_t code) { codes[grid.indexOf(x, y)] = code; }
    std::vector<size_t> starts(int32_t count, int32_t distance, const std::vector<uint8_t>& rivers = {},
                               uint32_t seed = 7) const {
        return placeStarts(grid, codes, rivers, std::vector<int32_t>(codes.size(), 0), {}, count, distance, seed).tiles;
    }
};

TEST(StartRules, ACityThatGrowsBeforeARicherForest) {
    // West: forest (1/2/0, worth 5 by the score), where a city would not grow at size 3. East:
    // desert (0/1/0) with four grassland tiles, a place that grows and is far poorer.
    Land land(40, 40, forest);
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 20 + y % 2; x < 40; x += 2) land.set(x, y, desert);
    const std::pair<int32_t, int32_t> grass[] = {{30, 20}, {32, 20}, {31, 21}, {29, 21}};
    for (auto [x, y] : grass) land.set(x, y, grassland);
    for (uint32_t seed : {1u, 2u, 3u}) {
        const std::vector<size_t> starts = land.starts(1, 11, {}, seed);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(land.codes[starts[0]], grassland) << "at (" << land.grid.xOf(starts[0]) << ", "
                                                    << land.grid.yOf(starts[0]) << "), seed " << seed;
    }
}

TEST(StartRules, NoCapitalOnForestWhereGrasslandIsAsGood) {
    // Grassland and forest in alternate tiles: a city grows on either, and their radii are
    // within a point of each other.
    Land land(60, 60, grassland);
    for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = y % 2; x < 60; x += 2)
            if ((x / 2 + y) % 2 == 0) land.set(x, y, forest);
    for (uint32_t seed : {1u, 2u, 3u})
        for (size_t s : land.starts(6, 5, {}, seed))
            EXPECT_NE(land.codes[s], forest) << "at (" << land.grid.xOf(s) << ", " << land.grid.yOf(s) << "), seed " << seed;
}

TEST(StartRules, NoneAtThePolesOfATallMap) {
    // 50 rows of grassland: the rows 0-3 and 46-49 are the poles' (a radius there is whole from
    // row 3 on, and the farthest places lie at the edges).
    for (int32_t height : {50, 42}) {
        const Land land(60, height, grassland);
        for (uint32_t seed : {1u, 2u})
            for (size_t s : land.starts(4, 11, {}, seed)) {
                const int32_t y = land.grid.yOf(s);
                EXPECT_TRUE(y > 3 && y < height - 4) << "row " << y << " of " << height << ", seed " << seed;
            }
    }
    // 40 rows are no tall map: the rows at the edges may take a start.
    const Land low(60, 40, grassland);
    bool edge = false;
    for (uint32_t seed : {1u, 2u, 3u})
        for (size_t s : low.starts(4, 11, {}, seed)) edge = edge || low.grid.yOf(s) <= 3 || low.grid.yOf(s) >= 36;
    EXPECT_TRUE(edge);
}

TEST(StartRules, NoVolcanoInARadius) {
    // Plains (worth 4 a tile by the score) with a volcano every 16 pixels both ways, each in a
    // radius of grassland (worth 6): the richest radii hold a volcano.
    Land land(80, 80, plains);
    std::vector<std::pair<int32_t, int32_t>> volcanoes;
    for (int32_t y = 8; y < 80; y += 16)
        for (int32_t x = 8; x < 80; x += 16) {
            const size_t centre = land.grid.indexOf(x, y);
            for (size_t i = 0; i < land.codes.size(); ++i)
                if (inCityRadius(land.grid, centre, i)) land.codes[i] = grassland;
            land.set(x, y, volcano);
            volcanoes.push_back({x, y});
        }
    for (uint32_t seed : {1u, 2u, 3u})
        for (size_t s : land.starts(4, 11, {}, seed))
            for (auto [x, y] : volcanoes)
                EXPECT_FALSE(inCityRadius(land.grid, s, land.grid.indexOf(x, y)))
                    << "start at (" << land.grid.xOf(s) << ", " << land.grid.yOf(s) << ") by the volcano at (" << x << ", "
                    << y << "), seed " << seed;
}

TEST(StartRules, OnARiverWhereTheLandIsAlike) {
    // Grassland everywhere; a river along the tiles of column 21 and 22 (their bytes not 0).
    const Land land(60, 40, grassland);
    std::vector<uint8_t> rivers(land.codes.size(), 0);
    for (int32_t y = 0; y < 40; ++y) rivers[land.grid.indexOf(21 + y % 2, y)] = 0x22;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        const std::vector<size_t> starts = land.starts(1, 11, rivers, seed);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_NE(rivers[starts[0]], 0) << "at (" << land.grid.xOf(starts[0]) << ", " << land.grid.yOf(starts[0])
                                        << "), seed " << seed;
    }
}

// The fairness step, on grassland (2/0/0: 6 by the score) where the sums are easy by hand.
struct Balanced {
    Land land{40, 40, grassland};
    std::vector<int32_t> resources = std::vector<int32_t>(land.codes.size(), -1);
    std::vector<size_t> starts{land.grid.indexOf(10, 10), land.grid.indexOf(30, 30)};
    void put(int32_t x, int32_t y, int32_t r) { resources[land.grid.indexOf(x, y)] = r; }
    std::map<int32_t, int32_t> counts() const {
        std::map<int32_t, int32_t> n;
        for (int32_t r : resources)
            if (r >= 0) ++n[r];
        return n;
    }
    std::map<int32_t, int32_t> inRadius(size_t start) const {
        std::map<int32_t, int32_t> n;
        for (size_t i = 0; i < resources.size(); ++i)
            if (resources[i] >= 0 && inCityRadius(land.grid, start, i)) ++n[resources[i]];
        return n;
    }
    // The score by hand: 21 tiles of 2 food (3 x 42), a Wheat 3 x 2 more, a Cattle 3 x 2 + 1,
    // and the codes changed from grassland as they yield.
    int32_t score(size_t start) const {
        int32_t s = 0;
        for (size_t i = 0; i < resources.size(); ++i) {
            if (!inCityRadius(land.grid, start, i)) continue;
            s += land.codes[i] == grassland ? 6 : land.codes[i] == plains ? 4 : 0;
            s += resources[i] == wheat ? 6 : resources[i] == cattle ? 7 : resources[i] == wines ? 4 : resources[i] == iron;
        }
        return s;
    }
    void balance() {
        balanceStarts(StartGround(land.grid, land.codes, {}, {}), resources, starts, {}, false);
    }
};

TEST(StartRules, BonusResourcesMovedUntilFairNeverStacked) {
    Balanced b;
    // Four Wheat and two Cattle round the first start, Iron and Wines too; nothing round the
    // second: 126 + 24 + 14 + 1 + 4 = 169 against 126, 0.75.
    for (auto [x, y] : {std::pair{10, 8}, {12, 10}, {8, 10}, {10, 12}}) b.put(x, y, wheat);
    b.put(11, 9, cattle);
    b.put(9, 11, cattle);
    b.put(11, 11, iron);
    b.put(9, 9, wines);
    ASSERT_EQ(b.score(b.starts[0]), 169);
    const std::map<int32_t, int32_t> before = b.counts();
    b.balance();
    EXPECT_EQ(b.counts(), before) << "moved, not added or taken away";
    for (size_t s : b.starts)
        for (const auto& [kind, n] : b.inRadius(s)) EXPECT_LE(n, 2) << "kind " << kind;
    EXPECT_EQ(b.resources[b.land.grid.indexOf(11, 11)], iron);
    EXPECT_EQ(b.resources[b.land.grid.indexOf(9, 9)], wines);
    const int32_t weak = std::min(b.score(b.starts[0]), b.score(b.starts[1]));
    const int32_t strong = std::max(b.score(b.starts[0]), b.score(b.starts[1]));
    EXPECT_GE(weak * 100, strong * 85) << weak << " to " << strong;
}

TEST(StartRules, StartsThatWouldNotGrowAreFed) {
    Balanced b;
    // Plains everywhere (1 food): at size 3 each city is 1 + 3 - 6 short, and the two are
    // alike, fair as they are. Wheat lies far from both.
    std::fill(b.land.codes.begin(), b.land.codes.end(), plains);
    for (auto [x, y] : {std::pair{2, 30}, {4, 30}, {6, 30}, {2, 32}, {4, 32}, {30, 2}}) b.put(x, y, wheat);
    b.balance();
    for (size_t start : b.starts) {
        // Its city and its 3 best other tiles, by hand.
        std::vector<int32_t> food;
        for (size_t i = 0; i < b.resources.size(); ++i)
            if (i != start && inCityRadius(b.land.grid, start, i)) food.push_back(1 + (b.resources[i] == wheat ? 2 : 0));
        std::sort(food.begin(), food.end(), std::greater<int32_t>());
        EXPECT_GT(1 + food[0] + food[1] + food[2] - 6, 0) << b.land.grid.xOf(start);
        EXPECT_LE(b.inRadius(start)[wheat], 2);
    }
}

}  // namespace
