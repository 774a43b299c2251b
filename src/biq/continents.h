#pragma once
// The continents of a last-edition map as the game's editor numbers them. Water bodies are
// continents too.
//   - Land (base 0-3) connects through all 8 neighbours: (x+-1, y+-1), (x+-2, y), (x, y+-2).
//   - Water (base 11-13: coast, sea and ocean alike) connects only through the 4 edge
//     neighbours (x+-1, y+-1): a lake touching other water at a corner is a body of its own.
//   - Neighbours wrap in x on a map that wraps in x.
//   - Bodies are discovered scanning the tiles in record order, then sorted with the
//     runtime's quicksort by "land before water, then more tiles before fewer"; a body's place
//     in that order is its number and the index of its CONT record.
#include <cstddef>
#include <cstdint>
#include <vector>

struct ContinentBody {
    int32_t landClass;  // 1 land, 0 water
    int32_t tiles;
};

struct Continents {
    std::vector<int32_t> numberOfTile;  // record order; -1 for a tile of neither land nor water
    std::vector<ContinentBody> bodies;  // the CONT records, in number order
    int32_t landBodies = 0;
};

// bases: each tile's base nibble in the last edition's numbering, in record order.
Continents findContinents(const std::vector<uint8_t>& bases, int32_t width, int32_t height, bool xWrap);
