#pragma once
// The default rules and the game generator's habits as docs/formats.md lists them, written
// out again here for the tests, independent of the writer's own tables: resources with their
// kind, appearance ratio and the terrains that allow them; terrain yields; what the game's
// generator placed on the reference map.
#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace measured {

// Terrain codes' high nibble.
inline const std::array<const char*, 14> terrainNames = {
    "desert", "plains", "grassland", "tundra", "flood plain", "hills", "mountains",
    "forest", "jungle", "marsh", "volcano", "coast", "sea", "ocean",
};
inline int terrainIndex(const std::string& name) {
    for (int t = 0; t < 14; ++t)
        if (name == terrainNames[size_t(t)]) return t;
    return -1;
}

struct Resource {
    const char* name;
    char kind;  // 'S' strategic, 'L' luxury, 'B' bonus
    int ratio;
    std::set<std::string> allowedOn;
    int food, shields, commerce;
};

inline const std::array<Resource, 26> resources = {{
    {"Horses", 'S', 160, {"plains", "grassland", "hills"}, 0, 0, 1},
    {"Iron", 'S', 160, {"hills", "mountains"}, 0, 1, 0},
    {"Saltpeter", 'S', 120, {"desert", "hills", "mountains"}, 0, 0, 1},
    {"Coal", 'S', 120, {"hills", "mountains", "jungle"}, 0, 2, 1},
    {"Oil", 'S', 120, {"desert", "tundra", "marsh"}, 0, 1, 2},
    {"Rubber", 'S', 120, {"forest", "jungle", "marsh"}, 0, 0, 2},
    {"Aluminum", 'S', 120, {"tundra", "hills"}, 0, 2, 0},
    {"Uranium", 'S', 100, {"mountains", "forest"}, 0, 2, 3},
    {"Wines", 'L', 0, {"plains", "grassland", "hills"}, 1, 0, 1},
    {"Furs", 'L', 0, {"tundra", "forest"}, 0, 1, 1},
    {"Dyes", 'L', 0, {"forest", "jungle"}, 0, 0, 1},
    {"Incense", 'L', 0, {"desert", "hills"}, 0, 0, 2},
    {"Spices", 'L', 0, {"forest", "jungle"}, 0, 0, 2},
    {"Ivory", 'L', 0, {"plains", "forest"}, 0, 0, 2},
    {"Silks", 'L', 0, {"forest", "jungle"}, 0, 0, 3},
    {"Gems", 'L', 0, {"mountains", "jungle"}, 0, 0, 4},
    {"Whales", 'B', 0, {"sea"}, 1, 1, 2},
    {"Game", 'B', 0, {"tundra", "forest", "marsh"}, 2, 0, 0},
    {"Fish", 'B', 0, {"marsh", "coast", "sea"}, 2, 0, 1},
    {"Cattle", 'B', 0, {"plains", "grassland"}, 2, 1, 0},
    {"Wheat", 'B', 0, {"plains", "grassland", "flood plain"}, 2, 0, 0},
    {"Gold", 'B', 0, {"hills", "mountains"}, 0, 0, 4},
    {"Sugar", 'B', 0, {"plains", "hills"}, 1, 0, 1},
    {"Tropical Fruit", 'B', 0, {"jungle"}, 1, 0, 1},
    {"Oasis", 'B', 0, {"desert"}, 2, 0, 0},
    {"Tobacco", 'B', 0, {"grassland", "hills"}, 0, 0, 1},
}};

inline bool allowed(int resource, uint8_t terrainCode) {
    const int t = terrainCode >> 4;
    return resource >= 0 && resource < 26 && t < 14 && resources[size_t(resource)].allowedOn.count(terrainNames[size_t(t)]) > 0;
}
inline bool isLand(uint8_t code) { return (code >> 4) <= 10; }
inline bool cityMayStand(uint8_t code) {
    const int t = code >> 4;
    return t <= 10 && t != 6 && t != 9 && t != 10;
}

// Food + shields + commerce.
inline const std::array<int, 14> terrainYieldSum = {1, 2, 2, 1, 3, 2, 1, 3, 1, 1, 3, 3, 2, 0};
inline int resourceYieldSum(int r) {
    const Resource& x = resources[size_t(r)];
    return x.food + x.shields + x.commerce;
}

// The share of each terrain's tiles holding a resource on the reference map, from its counts:
// resource tiles / tiles of the terrain (0 where it had none of the terrain's tiles).
struct Share {
    int resources, tiles;
};
inline const std::array<Share, 14> referenceShare = {{
    {9, 91}, {27, 203}, {27, 314}, {1, 43}, {0, 26}, {24, 182}, {20, 140},
    {26, 204}, {9, 65}, {5, 37}, {0, 3}, {20, 645}, {20, 601}, {0, 2446},
}};

// The reference map's world size, Standard: 8 civilisations, 12 apart.
constexpr int standardCivs = 8, standardDistance = 12;

}  // namespace measured
