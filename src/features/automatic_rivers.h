#pragma once
// Rivers drawn for a map that has none painted: along tile edges between land tiles, each
// from a source beside hills, mountains or volcano down to its one mouth, the first point
// where it touches water. A river that meets another joins it there, so every river system
// has one mouth. Every flood plain gets a river along one of its edges where one can reach it
// from such a source; the rest of the rivers come from sources chosen by the seed, a few
// edges apart, each landmass that can carry one served before any gets a second, about one
// edge for every ten land tiles in all.
//
// Rivers as players know them, not straight ditches: a river winds (no more than
// `longestStraightRun` edges of one orientation in a row, counting the rivers it meets), keeps
// to the farmland (grassland, plains, flood plain) where it can, and runs along two opposite
// sides of one tile (pinching it between two rivers or in a bend) only where a flood plain's
// river can pass no other way, on at most 1 % of the land tiles. At most
// `mostRiverEdgesPerHundredLandTiles` edges per hundred land tiles.
//
// The points where four tiles meet (x + y odd) are the river's steps; a point's distance is
// the fewest edges from it to a point that touches water, and a river mostly runs downhill
// in it, now and then sideways or one step up where it would otherwise run straight on.
// Linear in the map's size: one search for the distances, then each river walked once.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "biq/last_map.h"

constexpr uint32_t longestStraightRun = 10;
constexpr size_t mostRiverEdgesPerHundredLandTiles = 15;

struct AutomaticRivers {
    // Per tile, the edge bits of the rivers, each edge marked on both of its tiles (the river
    // layout sets the corners).
    std::vector<uint8_t> edgeBits;
    size_t rivers = 0;  // drawn, each from its source to its mouth or to the river it joins
    size_t floodPlainsWithoutRiver = 0;  // no source above them could reach them
    size_t sources = 0;  // points beside hills, mountains or volcano from which a river reaches water
};

// continentOfTile: the landmass of each tile (continents.h), so that each landmass gets a
// river before any gets a second. blocked: per tile, true where the map is neither land a
// river may run beside nor water it may end at, such as the parts of a symmetric map that get
// their rivers as images (empty: none).
// A map of lastMapTileLimit tiles or more, which the last edition does not take, gets none.
AutomaticRivers drawAutomaticRivers(const LastMap& map, bool xWrap, const std::vector<int32_t>& continentOfTile,
                                    uint32_t seed, const std::vector<bool>& blocked = {});
