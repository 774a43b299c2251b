#pragma once
// What a city on a tile would work: the score of a start location, summed over the 21 tiles
// of its city radius (default_rules.h), as food + shields + commerce of each tile's terrain
// and of its resource. Bonus grassland's extra shield is not counted. Tiles of the radius
// off the map count nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>
#include "map/tile_grid.h"

struct RadiusTally {
    int32_t score = 0;
    int32_t landTiles = 0;
    int32_t resources = 0;
};

// codes: terrain bytes in record order. resources: the default rules' indices per tile, or
// empty for a map without them; an index outside the default list counts nothing.
RadiusTally tallyCityRadius(const TileGrid& grid, const std::vector<uint8_t>& codes,
                            const std::vector<int32_t>& resources, size_t tile);

// The tallies of many radii on the terrain alone (no resources): the same as
// tallyCityRadius with no resources, quicker where it is asked for most of a map's tiles.
class TerrainRadii {
public:
    TerrainRadii(const TileGrid& grid, const std::vector<uint8_t>& codes);
    RadiusTally tally(size_t tile) const;

private:
    const TileGrid& grid_;
    const std::vector<uint8_t>& codes_;
    std::vector<uint16_t> packed_;  // each tile's score in the low byte, whether land in the high
    std::array<std::array<int64_t, 21>, 2> delta_{};  // index steps of the radius, by row parity
};

// The yield sum a tile adds to a radius: its terrain's and its resource's.
int32_t tileScore(uint8_t code, int32_t resource);

// Whether tile lies in the city radius of centre (the 21 tiles).
bool inCityRadius(const TileGrid& grid, size_t centre, size_t tile);
