#pragma once
// Automatic resources under the default rules, as the game's own generator spreads them, with
// every kind the terrain allows and each start's share:
//   - on each terrain about the share of tiles its generator gives it (measured on a map of
//     its making, docs/formats.md "Resources under the default rules"): a tenth to a seventh
//     of most land, less of grassland and tundra, none of flood plain, volcano or ocean, a
//     thirtieth of coast and sea;
//   - each start's Horses and Iron first (resource_shares.h): on its landmass within 12;
//   - then kinds first: one of every strategic kind some free tile allows, the kinds with
//     fewest such tiles first, each on the terrain the kinds still missing need least
//     (mountains, the only home of four strategic kinds on a map without hills, are not all
//     taken by the first);
//   - then the strategic resources, spread out (none within 3 king moves of another of its
//     kind while the land allows), a kind at a time in turn: of horses and iron (appearance
//     ratio / 100) per civilisation, of the others three quarters of that;
//   - then each start's luxury within 7, and one of every luxury kind some free tile allows,
//     as the strategic kinds;
//   - then the luxuries (luxury_placement.h), a fifth of the land's resources, in clusters of
//     two or three, kind by kind, none holding more than a quarter of the luxury tiles;
//   - then bonus resources, to the terrain's share, never a third of one kind in a start's
//     city radius.
// Each start's share and each kind's first tile pass the terrains' targets where need be.
// Only where the default rules allow the resource, judged by the terrain as written; never
// on a closed tile (a start location, a hut, bonus grassland). Deterministic from the seed.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "map/tile_grid.h"

struct ResourceGround {
    const TileGrid& grid;
    const std::vector<uint8_t>& codes;
    const std::vector<bool>& closed;             // per tile, true where no resource may lie (empty: none)
    const std::vector<size_t>& starts;           // the start locations' tiles
    const std::vector<int32_t>& landmassOfTile;  // per tile, its landmass's number (continents.h); empty: all one
};

// Returns each tile's resource (-1 none) in record order.
std::vector<int32_t> placeResources(const ResourceGround& ground, int32_t civilisations, uint32_t seed);

// The bonus resource that adds most to a tile of this terrain byte; -1 where none may lie or
// the generator places none (flood plain).
int32_t richestBonusOn(uint8_t code);
