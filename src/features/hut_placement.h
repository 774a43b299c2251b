#pragma once
// Automatic goody huts, as the game's generator places them: about one for every 52 tiles of
// land, on land (not a volcano) without a resource, at least 4 king moves from the next hut
// and 2 from every start location. Deterministic from the seed.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "map/tile_grid.h"

constexpr int64_t landPerHut = 52;

// resources: per tile (empty: none); closed: per tile, true where no hut may stand (empty:
// none). Returns the huts' tiles in record order.
std::vector<size_t> placeHuts(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<int32_t>& resources,
                              const std::vector<size_t>& starts, const std::vector<bool>& closed, uint32_t seed);
