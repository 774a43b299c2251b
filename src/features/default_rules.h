#pragma once
// The game's default rules as far as a map-only scenario needs them: a map-only file carries
// no rules sections, so the game plays it under its defaults (26 resources, 14 terrains).
// What a terrain is, for these rules, is the high nibble of a tile's terrain byte (the real
// terrain: a forest over plains is forest); the low nibble only chooses the art. See
// docs/formats.md, "Resources under the default rules" and "Start locations".
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include "map/terrain.h"
#include "map/tile_grid.h"

struct Yield {
    int8_t food;
    int8_t shields;
    int8_t commerce;
    int32_t sum() const { return food + shields + commerce; }
};
// What a tile of each terrain yields.
Yield terrainYield(Terrain terrain);

enum class ResourceKind { bonus, luxury, strategic };

struct DefaultResource {
    const char* name;
    ResourceKind kind;
    int32_t appearanceRatio;  // strategic resources: about ratio/100 of them per civilisation
    uint16_t allowedTerrains;  // bit t: allowed on Terrain(t)
    Yield yield;              // added to the terrain's
};
constexpr int32_t defaultResourceTypes = 26;
extern const std::array<DefaultResource, defaultResourceTypes> defaultResources;
constexpr int32_t resourceHorses = 0, resourceIron = 1;

// Whether the default rules allow resource (0-25) on a tile of this terrain byte.
bool resourceAllowedOn(int32_t resource, uint8_t code);
// "plains, grassland, hills": the terrains a resource may lie on, in words; empty for an
// index outside the default rules' list.
std::string allowedTerrainsText(int32_t resource);
// Whether any resource may lie on such a tile (every terrain but volcano and ocean).
bool anyResourceAllowedOn(uint8_t code);
// Cities stand on land, but not on mountains, marsh or volcano.
bool cityAllowedOn(uint8_t code);

// A city's radius: the 21 tiles within two steps, corners excluded. In file coordinates the
// (dx, dy) with dx + dy even and |dx| + |dy| <= 4, less (0, +-4) and (+-4, 0). The city's own
// tile comes first.
extern const std::array<TileStep, 21> cityRadius;

// The default rule's resource a scenario's tile names: index 0-25 of a file that numbers its
// resources by the default rules' list (resourceTypes, its "WMAP" count, is theirs). None for
// no resource (-1), an index beyond the list, or a file with rules of its own, whose list
// the tiles' numbers refer to instead.
const DefaultResource* defaultResourceOfTile(int32_t resourceTypes, int32_t resource);
