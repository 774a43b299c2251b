#include "map/tile_grid.h"
#include <gtest/gtest.h>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(TileGrid, RecordOrderAndPositions) {
    // 8 x 4: four tiles a row, odd rows start at x = 1.
    const TileGrid grid(8, 4, false);
    EXPECT_EQ(grid.tileCount(), 16u);
    const struct {
        size_t index;
        int32_t x, y;
    } cases[] = {{0, 0, 0}, {3, 6, 0}, {4, 1, 1}, {7, 7, 1}, {8, 0, 2}, {15, 7, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(grid.xOf(c.index), c.x) << c.index;
        EXPECT_EQ(grid.yOf(c.index), c.y) << c.index;
        EXPECT_EQ(grid.indexOf(c.x, c.y), c.index) << c.index;
    }
    EXPECT_FALSE(grid.at(1, 0));   // a vertex, not a tile
    EXPECT_FALSE(grid.at(0, -2));  // above the map
    EXPECT_FALSE(grid.at(0, 4));   // below it
    EXPECT_FALSE(grid.at(-1, 1));  // beyond the left side of a map that does not wrap
    EXPECT_FALSE(grid.at(8, 0));
}

// Positions at either end of the int32 range, as a search outward from a tile or a file's
// field may ask: x + y and the wrap are worked out without overflow (which UBSan, under
// make asan, would stop at). On an 8 x 4 map that wraps, x is taken mod 8:
// 2147483647 = 8 * 268435455 + 7 and -2147483648 = -8 * 268435456.
TEST(TileGrid, PositionsAtTheEndsOfTheRange) {
    constexpr int32_t most = INT32_MAX, least = INT32_MIN;
    const TileGrid wrapped(8, 4, true), flat(8, 4, false);
    const struct {
        int32_t x, y;
        std::optional<size_t> onWrapped;
    } cases[] = {
        {most, 1, 7},                  // (7, 1): index 1 * 4 + 3
        {most, 3, 15},                 // (7, 3)
        {most, 0, std::nullopt},       // x + y odd: a vertex
        {most - 1, 0, 3},              // (6, 0)
        {least, 0, 0},                 // (0, 0)
        {least, 2, 8},                 // (0, 2)
        {least + 1, 1, 4},             // (1, 1)
        {least, 1, std::nullopt},      // odd
        {most, 4, std::nullopt},       // below the map
        {least, -1, std::nullopt},     // above it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(wrapped.at(c.x, c.y), c.onWrapped);
        EXPECT_EQ(flat.at(c.x, c.y), std::nullopt);  // off a map that does not wrap
    }
}

TEST(TileGrid, NeighboursWrapOnlyInX) {
    const TileGrid flat(8, 6, false), wrapped(8, 6, true);
    auto neighbours = [](const TileGrid& g, int32_t x, int32_t y, bool king) {
        std::set<std::pair<int32_t, int32_t>> found;
        auto add = [&](size_t n) { found.insert({g.xOf(n), g.yOf(n)}); };
        if (king) g.forEachKingNeighbour(g.indexOf(x, y), add);
        else g.forEachEdgeNeighbour(g.indexOf(x, y), add);
        return found;
    };
    using P = std::set<std::pair<int32_t, int32_t>>;
    // Interior: the four diagonal steps; the king adds two rows up and down and two columns.
    EXPECT_EQ(neighbours(flat, 3, 3, false), (P{{4, 2}, {4, 4}, {2, 4}, {2, 2}}));
    EXPECT_EQ(neighbours(flat, 3, 3, true), (P{{4, 2}, {4, 4}, {2, 4}, {2, 2}, {3, 1}, {5, 3}, {3, 5}, {1, 3}}));
    // The left edge: no wrap loses the western half; a wrapping map reaches x = 7 and 6.
    EXPECT_EQ(neighbours(flat, 0, 2, true), (P{{1, 1}, {1, 3}, {0, 0}, {2, 2}, {0, 4}}));
    EXPECT_EQ(neighbours(wrapped, 0, 2, true),
              (P{{1, 1}, {1, 3}, {7, 3}, {7, 1}, {0, 0}, {2, 2}, {0, 4}, {6, 2}}));
    // The top row has nothing above, wrap or not.
    EXPECT_EQ(neighbours(wrapped, 0, 0, false), (P{{1, 1}, {7, 1}}));
}

TEST(TileGrid, DistanceOnTheGameAxes) {
    // (x1, y1, x2, y2, king moves, distance): du = (dx + dy)/2, dv = (dy - dx)/2; the
    // distance is the larger plus half the smaller, rounded down.
    const struct {
        int32_t x1, y1, x2, y2, king, distance;
    } cases[] = {
        {10, 10, 10, 10, 0, 0}, {10, 10, 11, 11, 1, 1},  // one edge step: du 1, dv 0
        {10, 10, 12, 10, 1, 1},                          // one corner step: du 1, dv 1 -> 1 + 0
        {10, 10, 14, 10, 2, 3},                          // du 2, dv 2 -> 2 + 1
        {10, 10, 10, 14, 2, 3},  {10, 10, 13, 11, 2, 2},  // du 2, dv 1 -> 2 + 0
        {10, 10, 20, 10, 5, 7},                          // du 5, dv 5 -> 5 + 2
        {10, 10, 16, 20, 8, 9},                          // du 8, dv 2 -> 8 + 1
    };
    const TileGrid grid(40, 40, false);
    for (const auto& c : cases) {
        const size_t a = grid.indexOf(c.x1, c.y1), b = grid.indexOf(c.x2, c.y2);
        EXPECT_EQ(grid.kingDistance(a, b), c.king) << c.x2 << "," << c.y2;
        EXPECT_EQ(grid.distance(a, b), c.distance) << c.x2 << "," << c.y2;
        EXPECT_EQ(grid.distance(b, a), c.distance) << "symmetric " << c.x2 << "," << c.y2;
    }
    // Across the seam of a wrapping map 40 wide, x = 0 and x = 38 are one corner step apart.
    const TileGrid wrapped(40, 40, true);
    EXPECT_EQ(wrapped.distance(wrapped.indexOf(0, 10), wrapped.indexOf(38, 10)), 1);
    EXPECT_EQ(grid.distance(grid.indexOf(0, 10), grid.indexOf(38, 10)), 28);  // du 19, dv 19
}

TEST(TileGrid, APassMeetsEveryTileInRecordOrderWithItsPosition) {
    // 6 x 4: three tiles a row; the positions worked out by hand from the record order.
    const TileGrid grid(6, 4, false);
    const std::vector<std::pair<int32_t, int32_t>> expected{{0, 0}, {2, 0}, {4, 0}, {1, 1}, {3, 1}, {5, 1},
                                                            {0, 2}, {2, 2}, {4, 2}, {1, 3}, {3, 3}, {5, 3}};
    std::vector<std::pair<int32_t, int32_t>> met;
    size_t next = 0;
    grid.forEachTile([&](const TilePlace& p) {
        EXPECT_EQ(p.index, next++);
        met.push_back({p.x, p.y});
    });
    EXPECT_EQ(met, expected);
}

TEST(TileGrid, StepsFromAPlaceAreTheStepsFromItsIndex) {
    // Every step from every tile of a small map, flat and wrapping, and of one 2 wide whose
    // left and right neighbours are one tile: the place and the index agree.
    for (const TileGrid& grid : {TileGrid(8, 6, false), TileGrid(8, 6, true), TileGrid(2, 4, true)}) {
        grid.forEachTile([&](const TilePlace& p) {
            for (const TileStep& s : kingSteps) {
                EXPECT_EQ(grid.step(p, s), grid.step(p.index, s)) << p.x << "," << p.y << " by " << s.dx << "," << s.dy;
            }
        });
    }
    // Steps as long as the int32 range, without overflow: 2147483646 = 8 * 268435455 + 6 and
    // -2147483648 = -8 * 268435456 across a wrapping map 8 wide.
    const TileGrid wrapped(8, 6, true);
    const TilePlace origin = wrapped.placeOf(wrapped.indexOf(0, 2));
    EXPECT_EQ(wrapped.step(origin, TileStep{INT32_MAX - 1, 0}), wrapped.at(6, 2));
    EXPECT_EQ(wrapped.step(origin, TileStep{INT32_MIN, 0}), wrapped.at(0, 2));
    EXPECT_EQ(wrapped.step(origin, TileStep{0, INT32_MAX - 1}), std::nullopt);
    // On the wrapping 2-wide map the tile at (0, 2) has (1, 1) both up-left and up-right.
    const TileGrid narrow(2, 4, true);
    const TilePlace p = narrow.placeOf(narrow.indexOf(0, 2));
    EXPECT_EQ(narrow.step(p, stepNW), narrow.at(1, 1));
    EXPECT_EQ(narrow.step(p, stepNE), narrow.at(1, 1));
}

TEST(TileGrid, AnyKingNeighbourStopsAtTheFirstThatHolds) {
    const TileGrid grid(8, 6, false);
    const TilePlace p = grid.placeOf(grid.indexOf(3, 3));
    int asked = 0;
    EXPECT_TRUE(grid.anyKingNeighbour(p, [&](size_t n) {
        ++asked;
        return n == grid.indexOf(2, 4);  // SW, the third king step
    }));
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(grid.anyKingNeighbour(p, [](size_t) { return false; }));
    // A corner tile of a flat map has three king neighbours to ask.
    asked = 0;
    EXPECT_FALSE(grid.anyKingNeighbour(grid.placeOf(0), [&](size_t) { return ++asked, false; }));
    EXPECT_EQ(asked, 3);  // (1, 1), (2, 0), (0, 2)
}

// The points, where rivers run: (x, y) with x + y odd, numbered as the tiles are,
// y (w/2) + x div 2. On 8 x 4, four a row, even rows start at x = 1, odd rows at x = 0;
// every number below worked out by hand from that rule.
TEST(TileGrid, PointsAreNumberedAsTheTilesAre) {
    const TileGrid flat(8, 4, false), wrapped(8, 4, true);
    EXPECT_EQ(flat.pointCount(), 16u);
    const struct {
        size_t index;
        int32_t x, y;
    } points[] = {{0, 1, 0}, {3, 7, 0}, {4, 0, 1}, {7, 6, 1}, {8, 1, 2}, {15, 6, 3}};
    for (const auto& c : points) {
        EXPECT_EQ(flat.pointXOf(c.index), c.x) << c.index;
        EXPECT_EQ(flat.pointYOf(c.index), c.y) << c.index;
        EXPECT_EQ(flat.pointAt(c.x, c.y), c.index) << c.index;
    }
    const struct {
        int32_t x, y;
        std::optional<size_t> onFlat, onWrapped;
    } asked[] = {
        {0, 0, std::nullopt, std::nullopt},    // a tile, not a point
        {-1, 0, std::nullopt, 3},              // left of the map: (7, 0) when it wraps
        {8, 1, std::nullopt, 4},               // right of it: (0, 1)
        {1, -1, std::nullopt, std::nullopt},   // above
        {0, 5, std::nullopt, std::nullopt},    // below
        {INT32_MAX, 0, std::nullopt, 3},       // 2147483647 = 8 * 268435455 + 7
        {INT32_MIN, 1, std::nullopt, 4},       // -2147483648 = -8 * 268435456
    };
    for (const auto& c : asked) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(flat.pointAt(c.x, c.y), c.onFlat);
        EXPECT_EQ(wrapped.pointAt(c.x, c.y), c.onWrapped);
    }
    size_t next = 0;
    flat.forEachPoint([&](const PointPlace& p) {
        EXPECT_EQ(p.index, next++);
        EXPECT_EQ(p.x, flat.pointXOf(p.index));
        EXPECT_EQ(p.y, flat.pointYOf(p.index));
    });
    EXPECT_EQ(next, 16u);
}

TEST(TileGrid, PointsAndTheTilesAroundThem) {
    const TileGrid flat(8, 4, false), wrapped(8, 4, true);
    using Four = std::array<std::optional<size_t>, 4>;
    // Above, below, left, right of a point; tiles (0, 0) = 0, (2, 0) = 1, (1, 1) = 4,
    // (7, 1) = 7, (0, 2) = 8.
    EXPECT_EQ(flat.tilesAroundPoint(1, 0), (Four{std::nullopt, 4, 0, 1}));
    EXPECT_EQ(flat.tilesAroundPoint(0, 1), (Four{0, 8, std::nullopt, 4}));
    EXPECT_EQ(wrapped.tilesAroundPoint(0, 1), (Four{0, 8, 7, 4}));
    // The corners N, E, S, W of tile 5 at (3, 1): points (3, 0) = 1, (4, 1) = 6, (3, 2) = 9,
    // (2, 1) = 5; of tile 0 at (0, 0), whose W corner (-1, 0) is (7, 0) = 3 when the map wraps.
    EXPECT_EQ(flat.cornerPointsOf(5), (Four{1, 6, 9, 5}));
    EXPECT_EQ(flat.cornerPointsOf(0), (Four{std::nullopt, 0, 4, std::nullopt}));
    EXPECT_EQ(wrapped.cornerPointsOf(0), (Four{std::nullopt, 0, 4, 3}));
}

}  // namespace
