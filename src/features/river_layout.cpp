#include "features/river_layout.h"
#include "features/map_features.h"

namespace {

// The edge bit of each of edgeSteps (NE, SE, SW, NW); the neighbour holds the one two on.
constexpr uint8_t edgeBitOfStep[4] = {riverEdgeNE, riverEdgeSE, riverEdgeSW, riverEdgeNW};
constexpr uint8_t cornerBits = riverCornerN | riverCornerE | riverCornerS | riverCornerW;

bool has(const std::vector<uint8_t>& bytes, const std::optional<size_t>& tile, uint8_t bit) {
    return tile && (bytes[*tile] & bit) != 0;
}

void set(std::vector<uint8_t>& bytes, const std::optional<size_t>& tile, uint8_t bit) {
    if (tile) bytes[*tile] = uint8_t(bytes[*tile] | bit);
}

}  // namespace

// Only the tiles that hold an edge bit are looked at, so that a map's few rivers cost what
// they cover rather than the map's size. Each edge is counted once: at its western tile (whose
// NE or SE edge it is) where marked there, else at the eastern one.
LaidRivers layRivers(const std::vector<uint8_t>& edgeBits, const std::vector<bool>& land, const TileGrid& grid) {
    LaidRivers out;
    const size_t tiles = grid.tileCount();
    out.bytes.assign(tiles, 0);
    for (size_t tile = 0; tile < tiles && tile < edgeBits.size(); ++tile) {
        if ((edgeBits[tile] & ~cornerBits) == 0) continue;
        const TilePlace place = grid.placeOf(tile);
        for (size_t k = 0; k < 4; ++k) {
            const uint8_t bit = edgeBitOfStep[k], opposite = edgeBitOfStep[(k + 2) % 4];
            if (!(edgeBits[tile] & bit)) continue;
            const std::optional<size_t> other = grid.step(place, edgeSteps[k]);
            if (!other) {
                ++out.edgesLeftOut;
                continue;
            }
            const bool counted = k < 2 || *other >= edgeBits.size() || !(edgeBits[*other] & opposite);
            if (!land[tile] || !land[*other]) {
                out.edgesLeftOut += counted;
                continue;
            }
            out.bytes[tile] = uint8_t(out.bytes[tile] | bit);
            out.bytes[*other] = uint8_t(out.bytes[*other] | opposite);
            out.edges += counted;
        }
    }
    setRiverCorners(out.bytes, grid);
    return out;
}

namespace {

// Rule 2 at the point (x, y).
void setCornersAt(std::vector<uint8_t>& bytes, const TileGrid& grid, int32_t x, int32_t y) {
    const auto [above, below, left, right] = grid.tilesAroundPoint(x, y);
    const bool al = has(bytes, above, riverEdgeSW), ar = has(bytes, above, riverEdgeSE);
    const bool bl = has(bytes, below, riverEdgeNW), br = has(bytes, below, riverEdgeNE);
    if ((al || bl) && (ar || br)) {
        set(bytes, above, riverCornerS);
        set(bytes, below, riverCornerN);
    }
    if ((al || ar) && (bl || br)) {
        set(bytes, left, riverCornerE);
        set(bytes, right, riverCornerW);
    }
}

}  // namespace

// A corner bit needs an edge at its point, and every edge at a point belongs to one of the
// tiles around it: the points at the corners of the tiles with edges are all there is to see.
void setRiverCorners(std::vector<uint8_t>& bytes, const TileGrid& grid) {
    for (uint8_t& b : bytes) b = uint8_t(b & ~cornerBits);
    for (size_t tile = 0; tile < bytes.size(); ++tile) {
        if ((bytes[tile] & ~cornerBits) == 0) continue;
        const int32_t x = grid.xOf(tile), y = grid.yOf(tile);
        setCornersAt(bytes, grid, x, y - 1);
        setCornersAt(bytes, grid, x + 1, y);
        setCornersAt(bytes, grid, x, y + 1);
        setCornersAt(bytes, grid, x - 1, y);
    }
}

