/*
 * Answers questions about the default resources from two constant tables, one of resource rules
 * and one of terrain words. Each rule keeps its allowed terrains as a 16-bit mask, built from
 * terrain numbers by a small helper. The yes-or-no test and the text form both read that mask, so
 * a change to a table row reaches both. Position carries meaning in both tables: they are indexed
 * directly by resource number and terrain number.
 */
#include "biq/default_resources.h"
#include <initializer_list>

namespace {

// Sets bit t for each terrain t listed: Iron's hills (5) and mountains (6) give 32 + 64 = 96. The
// cast is needed because the | is done in a wider type than uint16_t.
constexpr uint16_t on(std::initializer_list<LaterTerrain> terrains) {
    uint16_t bits = 0;
    for (LaterTerrain t : terrains) bits = uint16_t(bits | (1u << t));
    return bits;
}

// Must keep the order of LaterTerrain, since the terrain number is used as the index.
constexpr const char* terrainNames[laterTerrainCount] = {
    "desert", "plains", "grassland", "tundra", "flood plain", "hills", "mountains",
    "forest", "jungle", "marsh", "volcano", "coast", "sea", "ocean",
};

}  // namespace

// In the order of the default rules' GOOD list, which is what a tile's resource index counts.
const std::array<ResourceRule, defaultResourceCount> defaultResources{{
    {"Horses", ResourceKind::strategic, 160, on({terrainPlains, terrainGrassland, terrainHills})},
    {"Iron", ResourceKind::strategic, 160, on({terrainHills, terrainMountains})},
    {"Saltpeter", ResourceKind::strategic, 120, on({terrainDesert, terrainHills, terrainMountains})},
    {"Coal", ResourceKind::strategic, 120, on({terrainHills, terrainMountains, terrainJungle})},
    {"Oil", ResourceKind::strategic, 120, on({terrainDesert, terrainTundra, terrainMarsh})},
    {"Rubber", ResourceKind::strategic, 120, on({terrainForest, terrainJungle, terrainMarsh})},
    {"Aluminum", ResourceKind::strategic, 120, on({terrainTundra, terrainHills})},
    {"Uranium", ResourceKind::strategic, 100, on({terrainMountains, terrainForest})},
    {"Wines", ResourceKind::luxury, 0, on({terrainPlains, terrainGrassland, terrainHills})},
    {"Furs", ResourceKind::luxury, 0, on({terrainTundra, terrainForest})},
    {"Dyes", ResourceKind::luxury, 0, on({terrainForest, terrainJungle})},
    {"Incense", ResourceKind::luxury, 0, on({terrainDesert, terrainHills})},
    {"Spices", ResourceKind::luxury, 0, on({terrainForest, terrainJungle})},
    {"Ivory", ResourceKind::luxury, 0, on({terrainPlains, terrainForest})},
    {"Silks", ResourceKind::luxury, 0, on({terrainForest, terrainJungle})},
    {"Gems", ResourceKind::luxury, 0, on({terrainMountains, terrainJungle})},
    {"Whales", ResourceKind::bonus, 0, on({terrainSea})},
    {"Game", ResourceKind::bonus, 0, on({terrainTundra, terrainForest, terrainMarsh})},
    {"Fish", ResourceKind::bonus, 0, on({terrainMarsh, terrainCoast, terrainSea})},
    {"Cattle", ResourceKind::bonus, 0, on({terrainPlains, terrainGrassland})},
    {"Wheat", ResourceKind::bonus, 0, on({terrainPlains, terrainGrassland, terrainFloodPlain})},
    {"Gold", ResourceKind::bonus, 0, on({terrainHills, terrainMountains})},
    {"Sugar", ResourceKind::bonus, 0, on({terrainPlains, terrainHills})},
    {"Tropical Fruit", ResourceKind::bonus, 0, on({terrainJungle})},
    {"Oasis", ResourceKind::bonus, 0, on({terrainDesert})},
    {"Tobacco", ResourceKind::bonus, 0, on({terrainGrassland, terrainHills})},
}};

const char* laterTerrainName(uint8_t terrain) {
    return terrain < laterTerrainCount ? terrainNames[terrain] : "unknown terrain";
}

bool cityMayStandOn(uint8_t terrain) {
    // Takes a terrain number, not a whole terrain byte. The last test shuts out coast, sea and
    // ocean (11 to 13), which are numbered after the land.
    return terrain < laterTerrainCount && terrain != terrainMountains && terrain != terrainMarsh &&
           terrain != terrainVolcano && terrain < terrainCoast;
}

bool resourceAllowedOn(int32_t resource, uint8_t terrainCode) {
    if (resource < 0 || resource >= defaultResourceCount) return false;
    // The shift drops the low nibble, so 0x72 is read as 7, forest. A nibble of 14 or 15 names no
    // terrain, but no mask has those bits set, so it gives false without a range test.
    return (defaultResources[size_t(resource)].allowedTerrains >> (terrainCode >> 4)) & 1u;
}

std::string allowedTerrainsText(int32_t resource) {
    std::string text;
    if (resource < 0 || resource >= defaultResourceCount) return text;
    // Walking the bits upwards names the terrains in number order, whatever order the table row
    // lists them in.
    for (uint8_t t = 0; t < laterTerrainCount; ++t) {
        if (!((defaultResources[size_t(resource)].allowedTerrains >> t) & 1u)) continue;
        if (!text.empty()) text += ", ";
        text += terrainNames[t];
    }
    return text;
}
