#include "map/mirrored_surface.h"

Surface mirroredSurface(const Surface& map, const MirrorPlan& plan) {
    Surface out = map;
    const TileGrid& grid = plan.grid;
    // A tile's pixel pair starts at 2 (x div 2) of its row: where record order draws it.
    auto pairStart = [&](size_t tile) {
        return size_t(grid.yOf(tile)) * size_t(map.width) + 2 * size_t(grid.xOf(tile) / 2);
    };
    for (size_t tile = 0; tile < grid.tileCount(); ++tile) {
        const MirrorOrigin origin = plan.originOf(tile);
        if (origin.tile == tile) continue;
        const size_t to = pairStart(tile), from = pairStart(origin.tile);
        out.pixels[to] = map.pixels[from];
        out.pixels[to + 1] = map.pixels[from + 1];
    }
    return out;
}
