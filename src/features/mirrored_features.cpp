/*
 * Builds a whole map's features by having each tile pull from the origin the plan gives it, so an
 * item or start on a tile that is nobody's origin is dropped. Rivers need more steps: edges are
 * spread to both tiles, merged on tiles that are their own image, turned by the origin's map and
 * spread again.
 */
#include "features/mirrored_features.h"
#include <algorithm>
#include "features/features_palette.h"
#include "features/river_layout.h"

namespace {

// Swaps two bits of a byte.
uint8_t swapped(uint8_t byte, uint8_t a, uint8_t b) {
    const bool hasA = (byte & a) != 0, hasB = (byte & b) != 0;
    byte = uint8_t(byte & ~(a | b));
    return uint8_t(byte | (hasA ? b : 0) | (hasB ? a : 0));
}

template <typename T>
std::vector<T> movedWithTiles(const std::vector<T>& values, const MirrorPlan& plan, T none) {
    if (values.empty()) return values;
    std::vector<T> out(plan.grid.tileCount(), none);
    for (size_t tile = 0; tile < out.size(); ++tile) {
        const size_t from = plan.originOf(tile).tile;
        if (from < values.size()) out[tile] = values[from];
    }
    return out;
}

// Every edge recorded on both its tiles, edges only: an edge painted on either tile counts.
std::vector<uint8_t> edgesOnBothTiles(const std::vector<uint8_t>& bytes, const TileGrid& grid) {
    // Every tile is passed as land, so that no edge is left out for lying beside water.
    const std::vector<bool> everywhere(grid.tileCount(), true);
    std::vector<uint8_t> out = layRivers(bytes, everywhere, grid).bytes;
    for (uint8_t& b : out) b = uint8_t(b & riverEdgeBits);
    return out;
}

std::vector<uint8_t> mirroredRivers(const std::vector<uint8_t>& painted, const MirrorPlan& plan) {
    if (painted.empty()) return painted;
    const TileGrid& grid = plan.grid;
    // Spread before turning, since an edge may be painted only on a neighbour that is nobody's
    // origin.
    const std::vector<uint8_t> edges = edgesOnBothTiles(painted, grid);
    // A tile that a map sends onto itself holds that map's view of its edges too.
    std::vector<uint8_t> whole = edges;
    // Reads edges but writes whole, so what one map adds is not turned again by the next.
    for (size_t tile = 0; tile < whole.size(); ++tile)
        for (const MirrorMap& map : plan.maps)
            if (mirrorImage(grid, map, tile) == tile) whole[tile] = uint8_t(whole[tile] | mirroredRiverByte(edges[tile], map));
    std::vector<uint8_t> out(whole.size(), 0);
    for (size_t tile = 0; tile < out.size(); ++tile) {
        const MirrorOrigin origin = plan.originOf(tile);
        out[tile] = mirroredRiverByte(whole[origin.tile], origin.map);
    }
    // Neighbouring tiles can have different origins, so a turned edge may so far stand on one side
    // only.
    return edgesOnBothTiles(out, grid);
}

}  // namespace

// With both flips the swaps add up to a half turn: NE becomes NW in the first block, then SW in
// the second.
uint8_t mirroredRiverByte(uint8_t byte, const MirrorMap& map) {
    if (map.flipsX) {
        byte = swapped(byte, riverEdgeNE, riverEdgeNW);
        byte = swapped(byte, riverEdgeSE, riverEdgeSW);
        byte = swapped(byte, riverCornerE, riverCornerW);
    }
    if (map.flipsY) {
        byte = swapped(byte, riverEdgeNE, riverEdgeSE);
        byte = swapped(byte, riverEdgeNW, riverEdgeSW);
        byte = swapped(byte, riverCornerN, riverCornerS);
    }
    return byte;
}

MapFeatures mirroredFeatures(const MapFeatures& painted, const MirrorPlan& plan) {
    MapFeatures out;
    out.resourceTypes = painted.resourceTypes;
    out.resources = movedWithTiles(painted.resources, plan, noResource);
    out.overlays = movedWithTiles(painted.overlays, plan, uint32_t(0));
    out.bonuses = movedWithTiles(painted.bonuses, plan, uint32_t(0));
    out.rivers = mirroredRivers(painted.rivers, plan);
    // Flags merge duplicate starts, drop those past the map and let one painted start serve
    // several tiles.
    std::vector<bool> start(plan.grid.tileCount(), false);
    for (const StartLocation& s : painted.starts)
        if (s.tile < start.size()) start[s.tile] = true;
    for (size_t tile = 0; tile < start.size(); ++tile)
        if (start[plan.originOf(tile).tile]) out.starts.push_back({tile});
    return out;
}
