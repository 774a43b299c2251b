/*
 * Normalises a tile code in two steps: the high nibble is brought into the last edition's
 * numbering, then a switch pairs that terrain with its base.
 */
#include "gamefiles/game_terrain_code.h"
#include "map/terrain_numbering.h"

namespace {

// The last edition's terrain numbers.
enum Terrain : uint8_t {
    // The order is the number, desert 0 to ocean 13, so nibbles 14 and 15 reach the default case.
    desert, plains, grassland, tundra, floodPlain, hills, mountains, forest, jungle,
    marsh, volcano, coast, sea, ocean
};

uint8_t lastEditionNibbleOf(uint8_t nibble, TerrainNumbering numbering) {
    return numbering == TerrainNumbering::firstEdition ? lastEditionNibble(nibble) : nibble;
}

uint8_t code(uint8_t overlay, uint8_t base) { return uint8_t(overlay << 4 | base); }

}  // namespace

std::optional<uint8_t> gameTerrainCode(FileTerrainCode file) {
    const uint8_t terrain = lastEditionNibbleOf(file.code >> 4, file.numbering);
    switch (terrain) {
        case desert:
        case plains:
        case grassland:
        case tundra:
        case coast:
        case sea:
        case ocean: return code(terrain, terrain);
        // The file's own base is dropped: 0x42 becomes 0x40.
        case floodPlain: return code(floodPlain, desert);
        case forest: {
            const uint8_t base = lastEditionNibbleOf(file.code & 0x0F, file.numbering);
            // Forest over desert, 0x70, becomes 0x72.
            return code(forest, base == plains || base == tundra ? base : uint8_t(grassland));
        }
        case hills:
        case mountains:
        case jungle:
        case marsh:
        case volcano: return code(terrain, grassland);
        default: return std::nullopt;
    }
}
