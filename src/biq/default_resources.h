#pragma once
// The 26 resources of the game's default rules, which a map-only scenario plays under (it
// carries no rules of its own): their names, kinds, appearance ratios and the terrains each
// may lie on. A tile's terrain is its real terrain, the high nibble of its terrain byte: a
// forest over plains is forest. See docs/formats.md, "Resources under the default rules".
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The last edition's terrain numbers (the high nibble of a terrain byte).
enum LaterTerrain : uint8_t {
    terrainDesert, terrainPlains, terrainGrassland, terrainTundra, terrainFloodPlain, terrainHills,
    terrainMountains, terrainForest, terrainJungle, terrainMarsh, terrainVolcano, terrainCoast, terrainSea,
    terrainOcean
};
constexpr int laterTerrainCount = 14;
// "desert" ... "ocean"; "unknown terrain" past them.
const char* laterTerrainName(uint8_t terrain);
// Cities may not stand on mountains, marsh, volcano or water.
bool cityMayStandOn(uint8_t terrain);

enum class ResourceKind { strategic, luxury, bonus };

struct ResourceRule {
    const char* name;
    ResourceKind kind;
    int32_t appearanceRatio;   // only the strategic resources have one
    uint16_t allowedTerrains;  // bit t: may lie on terrain t
};

constexpr int32_t defaultResourceCount = 26;  // the GOOD count of the default rules
extern const std::array<ResourceRule, defaultResourceCount> defaultResources;

// Whether resource (an index of the default list) may lie on a tile of this terrain code.
bool resourceAllowedOn(int32_t resource, uint8_t terrainCode);
// "Horses, ... (plains, grassland, hills)": the terrains a resource may lie on, in words.
std::string allowedTerrainsText(int32_t resource);
