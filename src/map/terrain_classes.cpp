#include "map/terrain_classes.h"
#include "map/terrain_palette.h"

int terrainSlotOf(ColourRef colour) {
    int found = -1;
    for (int slot = 0; slot < terrainSlotCount; ++slot) {
        if (terrainPalette[size_t(slot)] == colour) found = slot;
    }
    return found;
}

TerrainPair classifyColour(ColourRef colour) {
    const int slot = terrainSlotOf(colour);
    return slot < 0 ? unmatchedPair : terrainSlots[size_t(slot)].pair;
}

int slotForCode(uint8_t code) {
    // The codes of slots 0-12 are all different, so the inverse is a plain search.
    for (int slot = 0; slot < terrainSlotCount - 1; ++slot) {
        if (terrainSlots[size_t(slot)].pair.terrainCode == code) return slot;
    }
    return terrainSlotCount - 1;
}
