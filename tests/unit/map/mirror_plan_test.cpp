// Which tile each axis pairs with which on the diamond grid, from a hand-worked table of a
// 20 x 20 map (tiles at x + y even): lr sends x to 18 - x, tb y to 18 - y, rot180 (x, y) to
// (19 - x, 19 - y), quad both lr and tb. The source part is the pixels' left half (pixel
// pairs starting at 0-8), top half (rows 0-9) or top-left quarter.
#include "map/mirror_plan.h"
#include <gtest/gtest.h>
#include <string>

namespace {

struct Pos {
    int32_t x, y;
};

// The position a tile takes its content from.
Pos originOf(const MirrorPlan& plan, Pos tile) {
    const MirrorOrigin o = plan.originOf(plan.grid.indexOf(tile.x, tile.y));
    return {plan.grid.xOf(o.tile), plan.grid.yOf(o.tile)};
}

TEST(MirrorPlan, PairsTheNamedTilesOfEachAxis) {
    const struct {
        MirrorAxis axis;
        Pos tile, from;  // from == tile: the tile keeps its own content
    } cases[] = {
        // lr: even rows x <-> 18 - x; odd rows the same, 9 its own image, 19 without a partner.
        {MirrorAxis::leftRight, {10, 0}, {8, 0}},
        {MirrorAxis::leftRight, {18, 0}, {0, 0}},
        {MirrorAxis::leftRight, {11, 1}, {7, 1}},
        {MirrorAxis::leftRight, {17, 1}, {1, 1}},
        {MirrorAxis::leftRight, {9, 1}, {9, 1}},
        {MirrorAxis::leftRight, {19, 1}, {19, 1}},
        {MirrorAxis::leftRight, {12, 18}, {6, 18}},
        {MirrorAxis::leftRight, {8, 0}, {8, 0}},
        // tb: rows y <-> 18 - y, row 9 its own image, row 19 without a partner.
        {MirrorAxis::topBottom, {0, 10}, {0, 8}},
        {MirrorAxis::topBottom, {1, 11}, {1, 7}},
        {MirrorAxis::topBottom, {4, 18}, {4, 0}},
        {MirrorAxis::topBottom, {3, 9}, {3, 9}},
        {MirrorAxis::topBottom, {1, 19}, {1, 19}},
        {MirrorAxis::topBottom, {19, 19}, {19, 19}},
        // rot180: every tile has a partner, in the other half and the other row parity.
        {MirrorAxis::halfTurn, {19, 19}, {0, 0}},
        {MirrorAxis::halfTurn, {10, 0}, {9, 19}},
        {MirrorAxis::halfTurn, {11, 1}, {8, 18}},
        {MirrorAxis::halfTurn, {19, 1}, {0, 18}},
        {MirrorAxis::halfTurn, {10, 18}, {9, 1}},
        {MirrorAxis::halfTurn, {9, 19}, {9, 19}},
        // quad: the top-right quarter by lr, the bottom-left by tb, the bottom-right by both.
        {MirrorAxis::quarters, {10, 0}, {8, 0}},
        {MirrorAxis::quarters, {0, 10}, {0, 8}},
        {MirrorAxis::quarters, {10, 10}, {8, 8}},
        {MirrorAxis::quarters, {11, 11}, {7, 7}},
        {MirrorAxis::quarters, {18, 18}, {0, 0}},
        {MirrorAxis::quarters, {9, 9}, {9, 9}},
        {MirrorAxis::quarters, {19, 1}, {19, 1}},
        {MirrorAxis::quarters, {19, 11}, {19, 11}},
        {MirrorAxis::quarters, {1, 19}, {1, 19}},
        {MirrorAxis::quarters, {11, 19}, {11, 19}},
    };
    for (const bool wraps : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mirrorAxisName(c.axis)) + " (" + std::to_string(c.tile.x) + ", " +
                         std::to_string(c.tile.y) + ")" + (wraps ? " wrapping" : ""));
            const MirrorPlan plan = planMirror(TileGrid(20, 20, wraps), c.axis);
            const Pos from = originOf(plan, c.tile);
            EXPECT_EQ(from.x, c.from.x);
            EXPECT_EQ(from.y, c.from.y);
        }
    }
}

// Counted by hand on 20 x 20 (200 tiles, 10 a row). lr: 5 pairs a row are the left half;
// the right half's even rows are 5 images, its odd rows 4 and the tile at x = 19. tb: rows
// 0-9 the source, 10-18 images, row 19 without partners. quad: 5 x 10 source tiles; x = 19
// on the 10 odd rows and the 10 tiles of row 19, (19, 19) among both, have no partner.
TEST(MirrorPlan, CountsSourceImageAndUnpairedTiles) {
    const struct {
        MirrorAxis axis;
        size_t source, images, unpaired;
    } cases[] = {
        {MirrorAxis::leftRight, 100, 90, 10},
        {MirrorAxis::topBottom, 100, 90, 10},
        {MirrorAxis::halfTurn, 100, 100, 0},
        {MirrorAxis::quarters, 50, 131, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(mirrorAxisName(c.axis));
        const MirrorPlan plan = planMirror(TileGrid(20, 20, false), c.axis);
        EXPECT_EQ(plan.sourceTiles, c.source);
        EXPECT_EQ(plan.imageTiles, c.images);
        EXPECT_EQ(plan.unpairedTiles, c.unpaired);
    }
}

TEST(MirrorPlan, AxisNamesReadBack) {
    for (const char* name : {"lr", "tb", "rot180", "quad"}) {
        const std::optional<MirrorAxis> axis = mirrorAxisNamed(name);
        ASSERT_TRUE(axis) << name;
        EXPECT_STREQ(mirrorAxisName(*axis), name);
    }
    EXPECT_FALSE(mirrorAxisNamed("LR"));
    EXPECT_FALSE(mirrorAxisNamed(""));
}

// A map's sides are even; a half width must be even too, or the middle pixel pair would hold
// a source tile in one row and an image in the next. Halving the height never cuts a tile.
TEST(MirrorPlan, RefusesSidesThatSplitIntoNoWholeParts) {
    const struct {
        MirrorAxis axis;
        int32_t width, height;
        bool accepted;
    } cases[] = {
        {MirrorAxis::leftRight, 20, 20, true},   {MirrorAxis::leftRight, 22, 20, false},
        {MirrorAxis::leftRight, 21, 20, false},  {MirrorAxis::leftRight, 20, 21, false},
        {MirrorAxis::topBottom, 22, 20, true},   {MirrorAxis::topBottom, 20, 22, true},
        {MirrorAxis::topBottom, 20, 21, false},  {MirrorAxis::halfTurn, 22, 22, false},
        {MirrorAxis::halfTurn, 24, 22, true},    {MirrorAxis::quarters, 22, 20, false},
        {MirrorAxis::quarters, 20, 22, true},    {MirrorAxis::quarters, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(mirrorAxisName(c.axis)) + " " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        const std::optional<std::string> problem = mirrorSizeProblem(c.axis, c.width, c.height);
        EXPECT_EQ(!problem, c.accepted) << problem.value_or("");
    }
}

}  // namespace
