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

LaidRivers layRivers(const std::vector<uint8_t>& edgeBits, const std::vector<bool>& land, const TileGrid& grid) {
    LaidRivers out;
    const size_t tiles = grid.tileCount();
    out.bytes.assign(tiles, 0);
    for (size_t tile = 0; tile < tiles && tile < edgeBits.size(); ++tile) {
        for (size_t k = 0; k < 4; ++k) {
            const uint8_t bit = edgeBitOfStep[k], opposite = edgeBitOfStep[(k + 2) % 4];
            const std::optional<size_t> other = grid.step(tile, edgeSteps[k]);
            if (!other) {
                out.edgesLeftOut += (edgeBits[tile] & bit) != 0;
                continue;
            }
            // Each edge is the NE or SE edge of its western tile: looked at from there only.
            if (k != 0 && k != 1) continue;
            const bool marked = (edgeBits[tile] & bit) || (*other < edgeBits.size() && (edgeBits[*other] & opposite));
            if (!marked) continue;
            if (!land[tile] || !land[*other]) {
                ++out.edgesLeftOut;
                continue;
            }
            out.bytes[tile] = uint8_t(out.bytes[tile] | bit);
            out.bytes[*other] = uint8_t(out.bytes[*other] | opposite);
            ++out.edges;
        }
    }
    setRiverCorners(out.bytes, grid);
    return out;
}

void setRiverCorners(std::vector<uint8_t>& bytes, const TileGrid& grid) {
    for (uint8_t& b : bytes) b = uint8_t(b & ~cornerBits);
    grid.forEachPoint([&](const PointPlace& v) {
        const auto [above, below, left, right] = grid.tilesAroundPoint(v.x, v.y);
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
    });
}
