#pragma once
// Automatic resources under the default rules, as the game's own generator spreads them:
//   - on each terrain about the share of tiles its generator gives it (measured on a map of
//     its making, docs/formats.md "Resources under the default rules"): a tenth to a seventh
//     of most land, less of grassland and tundra, none of flood plain, volcano or ocean, a
//     thirtieth of coast and sea;
//   - strategic resources first, spread out (none within 3 king moves of another of its
//     kind while the land allows): of horses and iron (appearance ratio / 100) per
//     civilisation, of the others three quarters of that, and of each at least one where its
//     terrain is on the map;
//   - then luxuries, a fifth of the land's resources, in clusters of two or three of a kind;
//   - then bonus resources, to the terrain's share.
// Only where the default rules allow the resource, judged by the terrain as written; never
// on a closed tile (a start location, a hut, bonus grassland). Deterministic from the seed.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "map/tile_grid.h"

// closed: per tile, true where no resource may lie (empty: none closed). Returns each tile's
// resource (-1 none) in record order.
std::vector<int32_t> placeResources(const TileGrid& grid, const std::vector<uint8_t>& codes,
                                    const std::vector<bool>& closed, int32_t civilisations, uint32_t seed);

// The bonus resource that adds most to a tile of this terrain byte; -1 where none may lie or
// the generator places none (flood plain).
int32_t richestBonusOn(uint8_t code);
