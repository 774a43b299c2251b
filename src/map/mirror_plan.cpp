#include "map/mirror_plan.h"
#include <array>

namespace {

struct AxisNames {
    MirrorAxis axis;
    const char* name;
    const char* part;
};
constexpr std::array<AxisNames, 4> axisNames{{
    {MirrorAxis::leftRight, "lr", "the left half"},
    {MirrorAxis::topBottom, "tb", "the top half"},
    {MirrorAxis::halfTurn, "rot180", "the left half"},
    {MirrorAxis::quarters, "quad", "the top-left quarter"},
}};

const AxisNames& namesOf(MirrorAxis axis) {
    for (const AxisNames& n : axisNames)
        if (n.axis == axis) return n;
    return axisNames[0];
}

bool splitsLeftAndRight(MirrorAxis axis) { return axis != MirrorAxis::topBottom; }
bool splitsTopAndBottom(MirrorAxis axis) { return axis == MirrorAxis::topBottom || axis == MirrorAxis::quarters; }

}  // namespace

const char* mirrorAxisName(MirrorAxis axis) { return namesOf(axis).name; }
const char* mirrorPartName(MirrorAxis axis) { return namesOf(axis).part; }

std::optional<MirrorAxis> mirrorAxisNamed(const std::string& name) {
    for (const AxisNames& n : axisNames)
        if (name == n.name) return n.axis;
    return std::nullopt;
}

std::optional<std::string> mirrorSizeProblem(MirrorAxis axis, int32_t width, int32_t height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (width < 2 || height < 2 || width % 2 != 0 || height % 2 != 0)
        return "it is " + size + ", and a map's width and height are even";
    // A half width that is odd puts the middle pixel pair across the two halves: on the
    // diamond grid its tile would belong to the source part in one row and to the image in
    // the next, so the half painted would not be the half mirrored.
    if (splitsLeftAndRight(axis) && width % 4 != 0)
        return "it is " + size + ", and its halves would cut the middle tiles in two: the width must be a "
               "multiple of 4";
    return std::nullopt;
}

std::optional<size_t> mirrorImage(const TileGrid& grid, const MirrorMap& map, size_t tile) {
    const int64_t x = grid.xOf(tile), y = grid.yOf(tile);
    const int64_t toX = map.flipsX ? int64_t(map.xSum) - x : x;
    const int64_t toY = map.flipsY ? int64_t(map.ySum) - y : y;
    // A wrapping map takes any x (TileGrid::at wraps it), but only within int32.
    if (toX < INT32_MIN || toX > INT32_MAX || toY < INT32_MIN || toY > INT32_MAX) return std::nullopt;
    return grid.at(int32_t(toX), int32_t(toY));
}

bool inMirrorSource(const TileGrid& grid, MirrorAxis axis, size_t tile) {
    // The tile's pixel pair starts at 2 (x div 2) in its row.
    const int32_t pairX = 2 * (grid.xOf(tile) / 2), y = grid.yOf(tile);
    if (splitsLeftAndRight(axis) && pairX >= grid.width() / 2) return false;
    if (splitsTopAndBottom(axis) && y >= grid.height() / 2) return false;
    return true;
}

MirrorOrigin MirrorPlan::originOf(size_t tile) const {
    if (inMirrorSource(grid, axis, tile)) return {tile, MirrorMap{}};
    // At most one map sends a tile outside the part into it: the parts are disjoint halves or
    // quarters, each map's image of the source another one.
    for (const MirrorMap& map : maps) {
        const std::optional<size_t> to = mirrorImage(grid, map, tile);
        if (to && inMirrorSource(grid, axis, *to)) return {*to, map};
    }
    return {tile, MirrorMap{}};
}

MirrorPlan planMirror(const TileGrid& grid, MirrorAxis axis) {
    MirrorPlan plan{grid, axis, {}};
    const int32_t w = grid.width(), h = grid.height();
    const MirrorMap acrossX{true, false, w - 2, 0}, acrossY{false, true, 0, h - 2};
    switch (axis) {
        case MirrorAxis::leftRight: plan.maps = {acrossX}; break;
        case MirrorAxis::topBottom: plan.maps = {acrossY}; break;
        case MirrorAxis::halfTurn: plan.maps = {MirrorMap{true, true, w - 1, h - 1}}; break;
        case MirrorAxis::quarters: plan.maps = {acrossX, acrossY, MirrorMap{true, true, w - 2, h - 2}}; break;
    }
    for (size_t tile = 0; tile < grid.tileCount(); ++tile) {
        if (inMirrorSource(grid, axis, tile)) ++plan.sourceTiles;
        else ++(plan.originOf(tile).map.identity() ? plan.unpairedTiles : plan.imageTiles);
    }
    return plan;
}
