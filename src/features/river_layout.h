#pragma once
// Rivers run along the edges between tiles. A tile's river byte holds its four edges and its
// four corners (map_features.h), by two rules that every river of the game's own maps keeps:
//   1. an edge is stored on both of its tiles (NE on one is SW on the other, SE is NW);
//   2. the corner bits follow from the edges. At a point V between four tiles (A above, B
//      below, L left, R right, edges AL = A's SW, AR = A's SE, BL = B's NW, BR = B's NE),
//      A's S and B's N corners are set exactly when (AL or BL) and (AR or BR), a river
//      crossing V from west to east; L's E and R's W corners exactly when (AL or AR) and
//      (BL or BR), one crossing it from north to south. A river's end sets no corner.
// Rivers run between land tiles only: a river that reaches water ends there, its mouth.
// See docs/formats.md, "Rivers".
#include <cstddef>
#include <cstdint>
#include <vector>
#include "map/tile_grid.h"

struct LaidRivers {
    std::vector<uint8_t> bytes;  // per tile, record order
    size_t edges = 0;            // edges laid, each counted once
    size_t edgesLeftOut = 0;     // edges asked for beside water or off the map's side
};

// The river bytes of the edges marked in edgeBits (per tile; an edge marked on either of its
// tiles counts, corner bits are ignored): those between two land tiles, by both rules.
LaidRivers layRivers(const std::vector<uint8_t>& edgeBits, const std::vector<bool>& land, const TileGrid& grid);

// Rule 2: every corner bit anew from the edge bits (which must already keep rule 1).
void setRiverCorners(std::vector<uint8_t>& bytes, const TileGrid& grid);

