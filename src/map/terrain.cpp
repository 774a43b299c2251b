/*
 * Gives terrains their names and brings a file's tile code to the one code the game uses for that
 * terrain, with a table to test for such codes.
 */
#include "map/terrain.h"

namespace {

constexpr const char* terrainNames[terrainCount] = {
    "desert", "plains", "grassland", "tundra", "flood plain", "hills", "mountains",
    "forest", "jungle", "marsh", "volcano", "coast", "sea", "ocean",
};

}  // namespace

const char* terrainName(std::optional<Terrain> terrain) {
    return terrain ? terrainNames[size_t(*terrain)] : "unknown terrain";
}

std::optional<uint8_t> gameTerrainCode(uint8_t code, TerrainNumbering numbering) {
    const std::optional<Terrain> terrain = terrainOf(code, numbering);
    if (!terrain) return std::nullopt;
    // Mountains over hills, 0x65, becomes 0x62, while last-edition forest over tundra stays 0x73.
    // First-edition 0x99 is read as coast over coast and becomes 0xBB.
    return gameCodeOf(*terrain, baseTerrainOf(code, numbering));
}

const std::array<uint8_t, 16> gameTerrainCodes{0x00, 0x11, 0x22, 0x33, 0xBB, 0xCC, 0xDD, 0x40,
                                                0x52, 0x62, 0x82, 0x92, 0xA2, 0x71, 0x72, 0x73};

bool isGameTerrainCode(uint8_t code) {
    // A table: the repairs ask it of every tile.
    static const std::array<bool, 256> isGameCode = [] {
        std::array<bool, 256> t{};
        for (uint8_t c : gameTerrainCodes) t[c] = true;
        return t;
    }();
    return isGameCode[code];
}
