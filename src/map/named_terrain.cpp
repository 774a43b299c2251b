/*
 * Turns a tile's code byte into a terrain and then into the palette slot that shows it. Nibbles of
 * either numbering are brought to the last edition's first, so the slot choice needs only one set
 * of terrains.
 */
#include "map/named_terrain.h"

namespace {

constexpr int forestOverPlainsSlot = 7, forestOverGrasslandSlot = 8, forestOverTundraSlot = 9, jungleSlot = 10,
              seaSlot = 11, coastSlot = 12, oceanSlot = 13, mountainsSlot = 6;

}  // namespace

std::optional<NamedTerrain> terrainOfNibble(uint8_t nibble, TerrainNumbering numbering) {
    const uint8_t last = numbering == TerrainNumbering::firstEdition ? lastEditionNibble(nibble) : nibble;
    // The enum runs from 0 to 13 without gaps, so this one comparison keeps the cast below within
    // its named values.
    if (last > uint8_t(NamedTerrain::ocean)) return std::nullopt;
    return NamedTerrain(last);
}

int slotShowing(NamedTerrain terrain, uint8_t code, TerrainNumbering numbering) {
    using T = NamedTerrain;
    switch (terrain) {
        case T::forest: {
            // Only forest looks at the low nibble: in the last edition's numbering 0x73 is forest
            // over tundra, slot 9, while 0x70, over desert, falls through to slot 8.
            const std::optional<NamedTerrain> base = terrainOfNibble(code & 0x0F, numbering);
            if (base == T::plains) return forestOverPlainsSlot;
            if (base == T::tundra) return forestOverTundraSlot;
            return forestOverGrasslandSlot;
        }
        case T::jungle:
        case T::marsh: return jungleSlot;
        case T::volcano: return mountainsSlot;
        case T::coast: return coastSlot;
        case T::sea: return seaSlot;
        case T::ocean: return oceanSlot;
        default: return int(terrain);  // desert to mountains lie in the order of their numbers
    }
}

int viewSlotOfCode(uint8_t code, TerrainNumbering numbering) {
    const std::optional<NamedTerrain> terrain = namedTerrainOf(code, numbering);
    return terrain ? slotShowing(*terrain, code, numbering) : oceanSlot;
}
