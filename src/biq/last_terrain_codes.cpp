#include "biq/last_terrain_codes.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_classes.h"
#include "map/terrain_numbering.h"

uint8_t laterCodeOfSlot(int slot) {
    return lastEditionCode(terrainSlots[size_t(slot)].pair.terrainCode);
}

std::optional<uint8_t> laterTerrainCodeOf(ColourRef colour) {
    const int slot = terrainSlotOf(colour);
    if (slot >= 0) return laterCodeOfSlot(slot);
    for (size_t later = 0; later < laterTerrainSlots.size(); ++later) {
        if (laterTerrainColours[later] == colour) return laterTerrainSlots[later].lastEditionCode;
    }
    return std::nullopt;
}

SampledLaterMap sampleLaterMap(const Surface& terrain) {
    SampledLaterMap result;
    LaterMap& map = result.map;
    map.width = terrain.width;
    map.height = terrain.height;
    map.codes.reserve(size_t(terrain.width / 2) * size_t(terrain.height));
    // Maps are painted in large areas of one colour: remember the last classification.
    ColourRef lastColour = invalidColour;
    std::optional<uint8_t> lastCode = laterTerrainCodeOf(lastColour);
    constexpr uint8_t ocean = gameCodeOf(Terrain::ocean);
    for (int32_t y = 0; y < terrain.height; ++y) {
        for (int32_t x = 0; x + 1 < terrain.width; x += 2) {
            const ColourRef colour = getSurfacePixel(terrain, x, y);
            if (colour != lastColour) {
                lastColour = colour;
                lastCode = laterTerrainCodeOf(colour);
            }
            if (!lastCode) ++result.unmatchedPixels;
            map.codes.push_back(lastCode.value_or(ocean));
        }
    }
    return result;
}
