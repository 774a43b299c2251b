/*
 * Holds the default terrains' names and yields, the default resources and the shape of a city's
 * radius as constant tables, with small lookups over them. Questions about a tile take its whole
 * terrain byte and reduce it with realTerrainOf first, while the name and yield lookups take a
 * terrain number already reduced. Numbers that name no terrain or resource are answered with a
 * harmless default (false, zero yield, empty or fallback text) instead of being used as an index.
 * Nothing here changes after it is set up.
 */
#include "biq/default_rules.h"

namespace {

// Builds the mask the lookups below test: Horses on plains (1), grassland (2) and hills (5) gives
// 2 + 4 + 32 = 38. The shift binds tighter than the |, so each terrain adds just its own bit.
constexpr uint16_t on(std::initializer_list<LaterTerrain> terrains) {
    uint16_t bits = 0;
    for (LaterTerrain t : terrains) bits = uint16_t(bits | 1u << t);
    return bits;
}

// This table and terrainYields are both indexed by the LaterTerrain value, so a change to that
// enum's order must be made in both.
constexpr const char* terrainNames[laterTerrainCount] = {
    "desert", "plains", "grassland", "tundra", "flood plain", "hills", "mountains",
    "forest", "jungle", "marsh", "volcano", "coast", "sea", "ocean",
};

// The default TERR records' food, shields and commerce.
constexpr Yield terrainYields[laterTerrainCount] = {
    {0, 1, 0}, {1, 1, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, {1, 1, 0}, {0, 1, 0},
    {1, 2, 0}, {1, 0, 0}, {1, 0, 0}, {0, 3, 0}, {1, 0, 2}, {1, 0, 1}, {0, 0, 0},
};

using K = ResourceKind;

}  // namespace

// The default GOOD records in their order (the index a tile stores), with the terrains the
// default TERR records allow each on.
const std::array<DefaultResource, defaultResourceTypes> defaultResources{{
    {"Horses", K::strategic, 160, on({terrainPlains, terrainGrassland, terrainHills}), {0, 0, 1}},
    {"Iron", K::strategic, 160, on({terrainHills, terrainMountains}), {0, 1, 0}},
    {"Saltpeter", K::strategic, 120, on({terrainDesert, terrainHills, terrainMountains}), {0, 0, 1}},
    {"Coal", K::strategic, 120, on({terrainHills, terrainMountains, terrainJungle}), {0, 2, 1}},
    {"Oil", K::strategic, 120, on({terrainDesert, terrainTundra, terrainMarsh}), {0, 1, 2}},
    {"Rubber", K::strategic, 120, on({terrainForest, terrainJungle, terrainMarsh}), {0, 0, 2}},
    {"Aluminum", K::strategic, 120, on({terrainTundra, terrainHills}), {0, 2, 0}},
    {"Uranium", K::strategic, 100, on({terrainMountains, terrainForest}), {0, 2, 3}},
    {"Wines", K::luxury, 0, on({terrainPlains, terrainGrassland, terrainHills}), {1, 0, 1}},
    {"Furs", K::luxury, 0, on({terrainTundra, terrainForest}), {0, 1, 1}},
    {"Dyes", K::luxury, 0, on({terrainForest, terrainJungle}), {0, 0, 1}},
    {"Incense", K::luxury, 0, on({terrainDesert, terrainHills}), {0, 0, 2}},
    {"Spices", K::luxury, 0, on({terrainForest, terrainJungle}), {0, 0, 2}},
    {"Ivory", K::luxury, 0, on({terrainPlains, terrainForest}), {0, 0, 2}},
    {"Silks", K::luxury, 0, on({terrainForest, terrainJungle}), {0, 0, 3}},
    {"Gems", K::luxury, 0, on({terrainMountains, terrainJungle}), {0, 0, 4}},
    {"Whales", K::bonus, 0, on({terrainSea}), {1, 1, 2}},
    {"Game", K::bonus, 0, on({terrainTundra, terrainForest, terrainMarsh}), {2, 0, 0}},
    {"Fish", K::bonus, 0, on({terrainMarsh, terrainCoast, terrainSea}), {2, 0, 1}},
    {"Cattle", K::bonus, 0, on({terrainPlains, terrainGrassland}), {2, 1, 0}},
    {"Wheat", K::bonus, 0, on({terrainPlains, terrainGrassland, terrainFloodPlain}), {2, 0, 0}},
    {"Gold", K::bonus, 0, on({terrainHills, terrainMountains}), {0, 0, 4}},
    {"Sugar", K::bonus, 0, on({terrainPlains, terrainHills}), {1, 0, 1}},
    {"Tropical Fruit", K::bonus, 0, on({terrainJungle}), {1, 0, 1}},
    {"Oasis", K::bonus, 0, on({terrainDesert}), {2, 0, 0}},
    {"Tobacco", K::bonus, 0, on({terrainGrassland, terrainHills}), {0, 0, 1}},
}};

// The rows hold 1 + 4 + 4 + 4 + 8 = 21 steps. They are bare offsets that know nothing of the map's
// edge or its wrap, so code that applies them has to handle both.
const std::array<TileStep, 21> cityRadius{{
    {0, 0},                                                   // the city's tile
    {1, -1}, {1, 1}, {-1, 1}, {-1, -1},                       // one edge step
    {0, -2}, {2, 0}, {0, 2}, {-2, 0},                         // one corner step
    {2, -2}, {2, 2}, {-2, 2}, {-2, -2},                       // two edge steps
    {1, -3}, {3, -1}, {3, 1}, {1, 3}, {-1, 3}, {-3, 1}, {-3, -1}, {-1, -3},  // a knight's move
}};

const char* laterTerrainName(uint8_t terrain) {
    return terrain < laterTerrainCount ? terrainNames[terrain] : "unknown terrain";
}

// A number past ocean yields zeros, the same as ocean itself, so a zero yield does not show that a
// terrain is unknown.
Yield terrainYield(uint8_t terrain) { return terrain < laterTerrainCount ? terrainYields[terrain] : Yield{0, 0, 0}; }

bool resourceAllowedOn(int32_t resource, uint8_t code) {
    if (resource < 0 || resource >= defaultResourceTypes) return false;
    const uint8_t terrain = realTerrainOf(code);
    // The range test turns away nibbles 14 and 15 before the mask is read. In the mask test the
    // shift is done first, then the &: Iron's mask 96 shifted by 5 is 3, whose lowest bit is set,
    // so hills are allowed.
    return terrain < laterTerrainCount && (defaultResources[size_t(resource)].allowedTerrains >> terrain & 1u) != 0;
}

std::string allowedTerrainsText(int32_t resource) {
    std::string text;
    if (resource < 0 || resource >= defaultResourceTypes) return text;
    // Names come out in terrain number order: Fish gives "marsh, coast, sea".
    for (uint8_t t = 0; t < laterTerrainCount; ++t) {
        if (!(defaultResources[size_t(resource)].allowedTerrains >> t & 1u)) continue;
        if (!text.empty()) text += ", ";
        text += terrainNames[t];
    }
    return text;
}

bool anyResourceAllowedOn(uint8_t code) {
    // The union of all the masks is worked out once, on the first call, and kept. With the present
    // table it is 0x1BFF: bits 10 (volcano) and 13 (ocean) stay clear. It follows the table by
    // itself when a row changes.
    static const uint16_t anyAllowed = [] {
        uint16_t bits = 0;
        for (const DefaultResource& r : defaultResources) bits = uint16_t(bits | r.allowedTerrains);
        return bits;
    }();
    const uint8_t terrain = realTerrainOf(code);
    return terrain < laterTerrainCount && (anyAllowed >> terrain & 1u) != 0;
}

bool cityAllowedOn(uint8_t code) {
    const uint8_t terrain = realTerrainOf(code);
    // isLandTerrain already turns away water and the nibbles 14 and 15, as they all lie above
    // volcano, so only the three unsuitable land terrains need naming.
    return isLandTerrain(terrain) && terrain != terrainMountains && terrain != terrainMarsh && terrain != terrainVolcano;
}
