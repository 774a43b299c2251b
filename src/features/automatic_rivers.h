#pragma once
// Rivers drawn for a map that has none painted, as the game's own generator draws them: along
// tile edges between land tiles, each from a source beside hills, mountains or volcano down to
// its one mouth, the first point where it touches water. A river that meets another joins it
// there, so every river system has one mouth. Every flood plain gets a river along one of its
// edges where one can reach it from such a source; the rest of the rivers come from sources
// chosen by the seed, a few edges apart, about one edge for every ten land tiles.
//
// The points where four tiles meet (x + y odd) are the river's steps; a point's distance is
// the fewest edges from it to a point that touches water, and a river runs downhill in it.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "biq/last_map.h"

struct AutomaticRivers {
    // Per tile, the edge bits of the rivers, each edge marked on one of its tiles (the river
    // layout puts it on both and sets the corners).
    std::vector<uint8_t> edgeBits;
    size_t rivers = 0;  // drawn, each from its source to its mouth or to the river it joins
    size_t floodPlainsWithoutRiver = 0;  // no source above them could reach them
};

AutomaticRivers drawAutomaticRivers(const LastMap& map, bool xWrap, uint32_t seed);
