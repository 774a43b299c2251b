// Rivers along tile edges by the two rules of the river byte, each case's bytes computed by
// hand from the bit table (NE 0x02, SE 0x08, SW 0x20, NW 0x80 edges; N 0x01, E 0x04, S 0x10,
// W 0x40 corners) and the point rule; and the reference map's rivers rebuilt from its edges.
#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include "features/map_features.h"
#include "features/river_layout.h"
#include "test_support.h"

namespace {

struct At {
    int32_t x, y;
    uint8_t bits;
};

struct RiverCase {
    const char* name;
    bool xWrap;
    std::vector<At> painted;     // edge bits painted on tiles
    std::vector<At> water;       // tiles that are water (bits unused)
    std::vector<At> expected;    // every tile whose byte is not 0
    size_t edges, leftOut;
};

// The map of the cases: 8 x 6, record index y * 4 + x / 2.
const TileGrid grid8x6(8, 6, false);

std::map<std::pair<int32_t, int32_t>, uint8_t> nonZero(const std::vector<uint8_t>& bytes, const TileGrid& grid) {
    std::map<std::pair<int32_t, int32_t>, uint8_t> out;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i]) out[{grid.xOf(i), grid.yOf(i)}] = bytes[i];
    return out;
}

TEST(RiverLayout, EdgesOnBothTilesAndCornersFromThePointRule) {
    // The point V = (3, 2): A (3, 1) above, B (3, 3) below, L (2, 2), R (4, 2).
    const RiverCase cases[] = {
        {"one edge: on both tiles, its two ends set no corner", false,
         {{2, 2, riverEdgeNE}}, {}, {{2, 2, 0x02}, {3, 1, 0x20}}, 1, 0},
        {"painted on both tiles it is one edge", false,
         {{2, 2, riverEdgeNE}, {3, 1, riverEdgeSW}}, {}, {{2, 2, 0x02}, {3, 1, 0x20}}, 1, 0},
        {"west to east under A: AL and AR set A's S and B's N", false,
         {{3, 1, riverEdgeSW | riverEdgeSE}}, {},
         {{3, 1, 0x20 | 0x08 | 0x10}, {2, 2, 0x02}, {4, 2, 0x80}, {3, 3, 0x01}}, 2, 0},
        {"north to south beside L: AL and BL set L's E and R's W", false,
         {{2, 2, riverEdgeNE | riverEdgeSE}}, {},
         {{2, 2, 0x02 | 0x08 | 0x04}, {3, 1, 0x20}, {3, 3, 0x80}, {4, 2, 0x40}}, 2, 0},
        {"across V from AL to BR: both crossings", false,
         {{2, 2, riverEdgeNE}, {4, 2, riverEdgeSW}}, {},
         {{3, 1, 0x20 | 0x10}, {3, 3, 0x02 | 0x01}, {2, 2, 0x02 | 0x04}, {4, 2, 0x20 | 0x40}}, 2, 0},
        {"the same river painted on A and B instead of L", false,
         {{3, 1, riverEdgeSW}, {3, 3, riverEdgeNW}}, {},
         {{3, 1, 0x20}, {3, 3, 0x80}, {2, 2, 0x02 | 0x08 | 0x04}, {4, 2, 0x40}}, 2, 0},
        {"beside water: the edge to the water tile is left out", false,
         {{3, 1, riverEdgeSW | riverEdgeSE}}, {{4, 2, 0}},
         {{3, 1, 0x20}, {2, 2, 0x02}}, 1, 1},
        {"off the map's side without wrap", false,
         {{0, 2, riverEdgeNW | riverEdgeNE}}, {}, {{0, 2, 0x02}, {1, 1, 0x20}}, 1, 1},
        {"across the wrap: x = 0 meets x = 7", true,
         {{0, 2, riverEdgeNW}}, {}, {{0, 2, 0x80}, {7, 1, 0x08}}, 1, 0},
        {"a river round the wrap's seam crosses its point (0, 1)", true,
         {{0, 2, riverEdgeNW}, {0, 0, riverEdgeSW}}, {},
         // Point (0, 1): A (0, 0), B (0, 2), L (7, 1), R (1, 1); AL and BL: L's E and R's W.
         {{0, 2, 0x80}, {0, 0, 0x20}, {7, 1, 0x08 | 0x02 | 0x04}, {1, 1, 0x40}}, 2, 0},
    };
    for (const RiverCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TileGrid grid(8, 6, c.xWrap);
        std::vector<uint8_t> painted(grid.tileCount(), 0);
        std::vector<bool> land(grid.tileCount(), true);
        for (const At& a : c.painted) painted[grid.indexOf(a.x, a.y)] |= a.bits;
        for (const At& w : c.water) land[grid.indexOf(w.x, w.y)] = false;
        const LaidRivers laid = layRivers(painted, land, grid);
        std::map<std::pair<int32_t, int32_t>, uint8_t> expected;
        for (const At& e : c.expected) expected[{e.x, e.y}] = e.bits;
        EXPECT_EQ(nonZero(laid.bytes, grid), expected);
        EXPECT_EQ(laid.edges, c.edges);
        EXPECT_EQ(laid.edgesLeftOut, c.leftOut);
    }
}

TEST(RiverLayout, CornerBitsAreComputedAnewFromTheEdges) {
    // Stale corners go; the edges' own corners come.
    std::vector<uint8_t> bytes(grid8x6.tileCount(), 0);
    bytes[grid8x6.indexOf(6, 4)] = 0x55;  // every corner, no edge
    bytes[grid8x6.indexOf(3, 1)] = 0x20 | 0x08;
    bytes[grid8x6.indexOf(2, 2)] = 0x02;
    bytes[grid8x6.indexOf(4, 2)] = 0x80;
    setRiverCorners(bytes, grid8x6);
    EXPECT_EQ(nonZero(bytes, grid8x6), (std::map<std::pair<int32_t, int32_t>, uint8_t>{
                                           {{3, 1}, 0x38}, {{2, 2}, 0x02}, {{4, 2}, 0x80}, {{3, 3}, 0x01}}));
}

// The reference map, read at the offsets of its layout: 5,000 records of 49 bytes from 1092,
// the river byte at +4 and the terrain at +38 (formats measured on the file).
TEST(RiverLayout, TheReferenceMapsRiversComeBackFromItsEdges) {
    const std::filesystem::path sample = std::filesystem::path(TILEWERK_SAMPLES_DIR) / "custom-map-with-units.biq";
    if (!std::filesystem::exists(sample)) GTEST_SKIP() << sample << " is absent: the shared samples are not beside this clone";
    const std::vector<uint8_t> file = testing_support::readBytes(sample.string());
    const TileGrid grid(100, 100, true);
    ASSERT_GE(file.size(), 1092 + 49 * grid.tileCount());
    std::vector<uint8_t> stored(grid.tileCount()), edgesOnly(grid.tileCount());
    std::vector<bool> land(grid.tileCount());
    size_t riverTiles = 0;
    for (size_t i = 0; i < grid.tileCount(); ++i) {
        stored[i] = file[1092 + 49 * i + 4];
        edgesOnly[i] = stored[i] & (riverEdgeNE | riverEdgeSE | riverEdgeSW | riverEdgeNW);
        land[i] = (file[1092 + 49 * i + 38] & 0x0F) <= 3;
        riverTiles += stored[i] != 0;
    }
    ASSERT_EQ(riverTiles, 267u);
    const LaidRivers laid = layRivers(edgesOnly, land, grid);
    EXPECT_EQ(laid.bytes, stored);
    EXPECT_EQ(laid.edges, 138u);
    EXPECT_EQ(laid.edgesLeftOut, 0u);
}

}  // namespace
