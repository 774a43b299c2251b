/*
 * Answers rule questions from constant tables: which resources a terrain may hold, what it yields,
 * where a city may stand. Each resource carries a 16-bit mask with one bit per terrain, built by
 * `on` and read by `allows`. The queries that take a tile's terrain byte turn it into a terrain
 * with `terrainOf` first, and a resource index is range-checked before it reaches the table.
 * Nothing here changes after it is initialised, so the queries may be called in any order.
 */
#include "features/default_rules.h"

namespace {

// Terrains numbered 1 and 3 give 2 | 8 = 10; naming one twice changes nothing. The mask has 16
// bits, enough for the 14 terrains, so a terrain numbered 16 or more would be lost in the cast.
constexpr uint16_t on(std::initializer_list<Terrain> terrains) {
    uint16_t bits = 0;
    for (Terrain t : terrains) bits = uint16_t(bits | 1u << uint8_t(t));
    return bits;
}

// A byte that gives no terrain is allowed nothing; testing that first also keeps the empty
// optional from being read.
bool allows(uint16_t terrains, std::optional<Terrain> terrain) { return terrain && (terrains >> uint8_t(*terrain) & 1u) != 0; }

// The default TERR records' food, shields and commerce.
constexpr Yield terrainYields[terrainCount] = {
    {0, 1, 0}, {1, 1, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, {1, 1, 0}, {0, 1, 0},
    {1, 2, 0}, {1, 0, 0}, {1, 0, 0}, {0, 3, 0}, {1, 0, 2}, {1, 0, 1}, {0, 0, 0},
};

using K = ResourceKind;
using T = Terrain;

}  // namespace

// The default GOOD records in their order (the index a tile stores), with the terrains the
// default TERR records allow each on.
const std::array<DefaultResource, defaultResourceTypes> defaultResources{{
    {"Horses", K::strategic, 160, on({T::plains, T::grassland, T::hills}), {0, 0, 1}},
    {"Iron", K::strategic, 160, on({T::hills, T::mountains}), {0, 1, 0}},
    {"Saltpeter", K::strategic, 120, on({T::desert, T::hills, T::mountains}), {0, 0, 1}},
    {"Coal", K::strategic, 120, on({T::hills, T::mountains, T::jungle}), {0, 2, 1}},
    {"Oil", K::strategic, 120, on({T::desert, T::tundra, T::marsh}), {0, 1, 2}},
    {"Rubber", K::strategic, 120, on({T::forest, T::jungle, T::marsh}), {0, 0, 2}},
    {"Aluminum", K::strategic, 120, on({T::tundra, T::hills}), {0, 2, 0}},
    {"Uranium", K::strategic, 100, on({T::mountains, T::forest}), {0, 2, 3}},
    {"Wines", K::luxury, 0, on({T::plains, T::grassland, T::hills}), {1, 0, 1}},
    {"Furs", K::luxury, 0, on({T::tundra, T::forest}), {0, 1, 1}},
    {"Dyes", K::luxury, 0, on({T::forest, T::jungle}), {0, 0, 1}},
    {"Incense", K::luxury, 0, on({T::desert, T::hills}), {0, 0, 2}},
    {"Spices", K::luxury, 0, on({T::forest, T::jungle}), {0, 0, 2}},
    {"Ivory", K::luxury, 0, on({T::plains, T::forest}), {0, 0, 2}},
    {"Silks", K::luxury, 0, on({T::forest, T::jungle}), {0, 0, 3}},
    {"Gems", K::luxury, 0, on({T::mountains, T::jungle}), {0, 0, 4}},
    {"Whales", K::bonus, 0, on({T::sea}), {1, 1, 2}},
    {"Game", K::bonus, 0, on({T::tundra, T::forest, T::marsh}), {2, 0, 0}},
    {"Fish", K::bonus, 0, on({T::marsh, T::coast, T::sea}), {2, 0, 1}},
    {"Cattle", K::bonus, 0, on({T::plains, T::grassland}), {2, 1, 0}},
    {"Wheat", K::bonus, 0, on({T::plains, T::grassland, T::floodPlain}), {2, 0, 0}},
    {"Gold", K::bonus, 0, on({T::hills, T::mountains}), {0, 0, 4}},
    {"Sugar", K::bonus, 0, on({T::plains, T::hills}), {1, 0, 1}},
    {"Tropical Fruit", K::bonus, 0, on({T::jungle}), {1, 0, 1}},
    {"Oasis", K::bonus, 0, on({T::desert}), {2, 0, 0}},
    {"Tobacco", K::bonus, 0, on({T::grassland, T::hills}), {0, 0, 1}},
}};

// Offsets to add to the city's x and y. In each, dx + dy is even, so x + y keeps its parity: from
// (4, 2), the step (3, -1) leads to (7, 1), both sums even.
const std::array<TileStep, 21> cityRadius{{
    {0, 0},                                                   // the city's tile
    {1, -1}, {1, 1}, {-1, 1}, {-1, -1},                       // one edge step
    {0, -2}, {2, 0}, {0, 2}, {-2, 0},                         // one corner step
    {2, -2}, {2, 2}, {-2, 2}, {-2, -2},                       // two edge steps
    {1, -3}, {3, -1}, {3, 1}, {1, 3}, {-1, 3}, {-3, 1}, {-3, -1}, {-1, -3},  // a knight's move
}};

// The rows stand in the order of the Terrain values, so a change to that enumeration must move
// them too. The index is not checked: the caller passes one of the 14 terrains.
Yield terrainYield(Terrain terrain) { return terrainYields[size_t(terrain)]; }

bool resourceAllowedOn(int32_t resource, uint8_t code) {
    if (resource < 0 || resource >= defaultResourceTypes) return false;
    return allows(defaultResources[size_t(resource)].allowedTerrains, terrainOf(code));
}

// The names come in the order of the Terrain values, whatever order the resource's row lists them
// in.
std::string allowedTerrainsText(int32_t resource) {
    std::string text;
    if (resource < 0 || resource >= defaultResourceTypes) return text;
    for (size_t t = 0; t < terrainCount; ++t) {
        if (!allows(defaultResources[size_t(resource)].allowedTerrains, Terrain(t))) continue;
        if (!text.empty()) text += ", ";
        text += terrainName(Terrain(t));
    }
    return text;
}

bool anyResourceAllowedOn(uint8_t code) {
    // The union of all the masks, built on the first call and kept, so later calls test a single
    // bit.
    static const uint16_t anyAllowed = [] {
        uint16_t bits = 0;
        for (const DefaultResource& r : defaultResources) bits = uint16_t(bits | r.allowedTerrains);
        return bits;
    }();
    return allows(anyAllowed, terrainOf(code));
}

bool cityAllowedOn(uint8_t code) {
    const std::optional<Terrain> terrain = terrainOf(code);
    // An empty terrain differs from all three named here, so only `isLand` can turn such a byte
    // away.
    return isLand(terrain) && terrain != T::mountains && terrain != T::marsh && terrain != T::volcano;
}

// The count is compared first: in a file with 30 resource types, index 1 gives null, not Iron. The
// pointer leads into the constant table, so the caller must not free it.
const DefaultResource* defaultResourceOfTile(int32_t resourceTypes, int32_t resource) {
    if (resourceTypes != defaultResourceTypes || resource < 0 || resource >= defaultResourceTypes) return nullptr;
    return &defaultResources[size_t(resource)];
}
