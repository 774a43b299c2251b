// A features layer's features mirrored with their map (20 x 20, the axes of
// map/mirror_plan.h): river edges come out on the image tiles with the edge bits the axis
// swaps (lr NE<->NW and SE<->SW, tb NE<->SE and NW<->SW, rot180 and quad's corner quarter
// NE<->SW and SE<->NW), every edge on both its tiles; items and starts move with their tile.
// The expected bytes are worked out by hand from the tiles' positions.
#include "features/mirrored_features.h"
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint8_t NE = riverEdgeNE, SE = riverEdgeSE, SW = riverEdgeSW, NW = riverEdgeNW;
using Tiles = std::map<std::pair<int32_t, int32_t>, uint8_t>;  // (x, y) -> river byte

MapFeatures withRivers(const TileGrid& grid, const Tiles& painted) {
    MapFeatures f;
    f.rivers.assign(grid.tileCount(), 0);
    for (const auto& [at, bits] : painted) f.rivers[grid.indexOf(at.first, at.second)] = bits;
    return f;
}

// Every tile's byte checked: those listed have theirs, all others none.
void expectRivers(const TileGrid& grid, const MapFeatures& f, const Tiles& expected) {
    ASSERT_EQ(f.rivers.size(), grid.tileCount());
    grid.forEachTile([&](const TilePlace& t) {
        const auto it = expected.find({t.x, t.y});
        EXPECT_EQ(int(f.rivers[t.index]), it == expected.end() ? 0 : int(it->second)) << "(" << t.x << ", " << t.y << ")";
    });
}

TEST(MirroredFeatures, RiverBytesSwapTheEdgesAndCornersOfEachAxis) {
    const MirrorPlan lr = planMirror(TileGrid(20, 20, false), MirrorAxis::leftRight);
    const MirrorPlan tb = planMirror(TileGrid(20, 20, false), MirrorAxis::topBottom);
    const MirrorPlan turn = planMirror(TileGrid(20, 20, false), MirrorAxis::halfTurn);
    const struct {
        const MirrorMap& map;
        uint8_t in, out;
    } cases[] = {
        {lr.maps[0], NE, NW},        {lr.maps[0], SE | NE, SW | NW},
        {lr.maps[0], riverCornerE, riverCornerW},   {lr.maps[0], riverCornerN, riverCornerN},
        {tb.maps[0], NE, SE},        {tb.maps[0], NW | SE, SW | NE},
        {tb.maps[0], riverCornerN, riverCornerS},   {tb.maps[0], riverCornerW, riverCornerW},
        {turn.maps[0], NE, SW},      {turn.maps[0], SE, NW},
        {turn.maps[0], riverCornerN | riverCornerE, riverCornerS | riverCornerW},
    };
    for (const auto& c : cases) EXPECT_EQ(int(mirroredRiverByte(c.in, c.map)), int(c.out)) << int(c.in);
}

// A river of two edges in the top-left quarter, painted on one side of each only: (4, 4) to
// its NE neighbour (5, 3), and (5, 3) to its NE neighbour (6, 2). lr sends x to 18 - x, tb y
// to 18 - y, rot180 (x, y) to (19 - x, 19 - y).
TEST(MirroredFeatures, ARiverOfTheSourcePartRunsAlongTheImagesOfItsEdges) {
    const Tiles painted{{{4, 4}, NE}, {{5, 3}, NE}};
    const Tiles source{{{4, 4}, NE}, {{5, 3}, SW | NE}, {{6, 2}, SW}};
    const Tiles byLr{{{14, 4}, NW}, {{13, 3}, SE | NW}, {{12, 2}, SE}};
    const Tiles byTb{{{4, 14}, SE}, {{5, 15}, NW | SE}, {{6, 16}, NW}};
    const Tiles byBoth{{{14, 14}, SW}, {{13, 15}, NE | SW}, {{12, 16}, NE}};
    const Tiles byTurn{{{15, 15}, SW}, {{14, 16}, NE | SW}, {{13, 17}, NE}};
    auto merged = [](std::vector<Tiles> parts) {
        Tiles all;
        for (const Tiles& p : parts) all.insert(p.begin(), p.end());
        return all;
    };
    const struct {
        MirrorAxis axis;
        Tiles expected;
    } cases[] = {
        {MirrorAxis::leftRight, merged({source, byLr})},
        {MirrorAxis::topBottom, merged({source, byTb})},
        {MirrorAxis::halfTurn, merged({source, byTurn})},
        {MirrorAxis::quarters, merged({source, byLr, byTb, byBoth})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(mirrorAxisName(c.axis));
        const TileGrid grid(20, 20, false);
        expectRivers(grid, mirroredFeatures(withRivers(grid, painted), planMirror(grid, c.axis)), c.expected);
    }
}

// An edge between a tile on the axis and an image tile is the image of the edge on the
// axis tile's other side: both carry the river. lr: (9, 1) is its own image, its NE
// neighbour (10, 0) the image of its NW neighbour (8, 0). tb: (5, 9) on row 9, its SE
// neighbour (6, 10) the image of its NE neighbour (6, 8). A river painted on the image
// side's tile alone counts as well.
TEST(MirroredFeatures, AnEdgeAcrossTheAxisIsMirroredOntoTheAxisTilesOtherSide) {
    const struct {
        MirrorAxis axis;
        Tiles painted, expected;
    } cases[] = {
        {MirrorAxis::leftRight, {{{9, 1}, NE}}, {{{9, 1}, NE | NW}, {{10, 0}, SW}, {{8, 0}, SE}}},
        {MirrorAxis::leftRight, {{{10, 0}, SW}}, {{{9, 1}, NE | NW}, {{10, 0}, SW}, {{8, 0}, SE}}},
        {MirrorAxis::topBottom, {{{5, 9}, SE}}, {{{5, 9}, SE | NE}, {{6, 10}, NW}, {{6, 8}, SW}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(mirrorAxisName(c.axis));
        const TileGrid grid(20, 20, false);
        expectRivers(grid, mirroredFeatures(withRivers(grid, c.painted), planMirror(grid, c.axis)), c.expected);
    }
}

// (0, 2)'s NW edge leads across the seam to (19, 1) on a map that wraps, the tile on lr's
// second axis: it carries the edge and its image, the edge to (18, 2), which is (0, 2)'s
// image. Off a map that does not wrap the edge is no edge, and nothing is left.
TEST(MirroredFeatures, AnEdgeAcrossTheSeamIsMirroredOnlyOnAMapThatWraps) {
    const Tiles painted{{{0, 2}, NW}};
    const TileGrid wrapping(20, 20, true), flat(20, 20, false);
    expectRivers(wrapping, mirroredFeatures(withRivers(wrapping, painted), planMirror(wrapping, MirrorAxis::leftRight)),
                 {{{0, 2}, NW}, {{19, 1}, SE | SW}, {{18, 2}, NE}});
    expectRivers(flat, mirroredFeatures(withRivers(flat, painted), planMirror(flat, MirrorAxis::leftRight)), {});
}

// A start at (4, 4), Horses (0) at (5, 3), a goody hut at (6, 2); and on the tiles lr's
// images overwrite, a start at (12, 4) and Iron (1) at (14, 2), which go.
TEST(MirroredFeatures, ItemsAndStartsMoveWithTheirTile) {
    const TileGrid grid(20, 20, false);
    MapFeatures painted;
    painted.resources.assign(grid.tileCount(), noResource);
    painted.overlays.assign(grid.tileCount(), 0);
    painted.resources[grid.indexOf(5, 3)] = 0;
    painted.resources[grid.indexOf(14, 2)] = 1;
    painted.overlays[grid.indexOf(6, 2)] = overlayGoodyHut;
    painted.starts = {{grid.indexOf(4, 4)}, {grid.indexOf(12, 4)}};
    const MapFeatures out = mirroredFeatures(painted, planMirror(grid, MirrorAxis::leftRight));
    std::vector<size_t> starts;
    for (const StartLocation& s : out.starts) starts.push_back(s.tile);
    EXPECT_EQ(starts, (std::vector<size_t>{grid.indexOf(4, 4), grid.indexOf(14, 4)}));
    std::vector<int32_t> resources(grid.tileCount(), noResource);
    resources[grid.indexOf(5, 3)] = resources[grid.indexOf(13, 3)] = 0;
    EXPECT_EQ(out.resources, resources);
    std::vector<uint32_t> overlays(grid.tileCount(), 0);
    overlays[grid.indexOf(6, 2)] = overlays[grid.indexOf(12, 2)] = overlayGoodyHut;
    EXPECT_EQ(out.overlays, overlays);
    EXPECT_TRUE(out.rivers.empty());
}

}  // namespace
