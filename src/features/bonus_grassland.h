#pragma once
// Automatic bonus grassland, as the game's editor leaves it on its maps: the bonus bit on a
// fifth to two fifths of the plain grassland tiles (code 0x22), at random from the seed, never
// on a tile with a resource, a hut, a camp or a start, where the game would show both at once.
// Its draws are a stream of their own, so that adding it changed no other placement.
#include <cstddef>
#include <cstdint>
#include <vector>

// closed: per tile, true where the bit may not be set (empty: none). Returns the tiles chosen,
// in record order.
std::vector<size_t> placeBonusGrassland(const std::vector<uint8_t>& codes, const std::vector<bool>& closed, uint32_t seed);
