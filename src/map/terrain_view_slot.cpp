/*
 * Picks the palette slot that shows a tile. The code's high nibble is turned into a terrain first,
 * and the low nibble matters only for forest, which has three slots.
 */
#include "map/terrain_view_slot.h"

namespace {

constexpr int forestOverPlainsSlot = 7, forestOverGrasslandSlot = 8, forestOverTundraSlot = 9, jungleSlot = 10,
              seaSlot = 11, coastSlot = 12, oceanSlot = 13, mountainsSlot = 6;

}  // namespace

int slotShowing(Terrain terrain, uint8_t code, TerrainNumbering numbering) {
    using T = Terrain;
    switch (terrain) {
        case T::forest: {
            const std::optional<Terrain> base = baseTerrainOf(code, numbering);
            if (base == T::plains) return forestOverPlainsSlot;
            if (base == T::tundra) return forestOverTundraSlot;
            // A base that names no terrain also ends here: 0x7F gives slot 8, as 0x74 does.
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
    const std::optional<Terrain> terrain = terrainOf(code, numbering);
    // First-edition 0xC2 names no terrain, so it gives 13 whatever its base.
    return terrain ? slotShowing(*terrain, code, numbering) : oceanSlot;
}
