#include "features/symmetric_parts.h"
#include <algorithm>

std::vector<bool> outsideSourceParts(const MirrorPlan& plan) {
    const TileGrid& grid = plan.grid;
    std::vector<bool> outside(grid.tileCount(), false);
    for (size_t tile = 0; tile < outside.size(); ++tile) {
        bool closed = !inMirrorSource(grid, plan.axis, tile);
        for (const MirrorMap& map : plan.maps) closed = closed || mirrorImage(grid, map, tile) == tile;
        outside[tile] = closed;
    }
    return outside;
}

std::vector<bool> nearOwnImages(const MirrorPlan& plan, int32_t distance) {
    const TileGrid& grid = plan.grid;
    // A mirror moves two tiles of one side no closer together, so keeping each start from its
    // own image keeps it from the others' too. A half turn does not: of two starts near the
    // axis, one near the top and one near the bottom, each lies close to the other's image. A
    // start as far from its image across the vertical axis (and the seam, on a map that wraps)
    // keeps them apart.
    std::vector<MirrorMap> maps = plan.maps;
    if (plan.axis == MirrorAxis::halfTurn) maps.push_back(MirrorMap{true, false, grid.width() - 2, 0});
    std::vector<bool> near(grid.tileCount(), false);
    for (size_t tile = 0; tile < near.size(); ++tile) {
        if (!inMirrorSource(grid, plan.axis, tile)) continue;
        for (const MirrorMap& map : maps) {
            const std::optional<size_t> image = mirrorImage(grid, map, tile);
            near[tile] = near[tile] || (image && grid.distance(tile, *image) < distance);
        }
    }
    return near;
}

std::vector<size_t> withImages(const MirrorPlan& plan, const std::vector<size_t>& tiles) {
    std::vector<size_t> all = tiles;
    for (size_t tile : tiles)
        for (const MirrorMap& map : plan.maps)
            if (const std::optional<size_t> image = mirrorImage(plan.grid, map, tile)) all.push_back(*image);
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

int32_t partsOf(const MirrorPlan& plan) { return int32_t(plan.maps.size()) + 1; }
