/*
 * Turns painted colours into last-edition terrain codes. A colour is looked up among the palette
 * slots first and then among this edition's own colours; the sampler runs every second pixel of a
 * row through that lookup, and a pixel neither list knows is counted and becomes ocean.
 */
#include "biq/last_terrain_codes.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_classes.h"
#include "map/terrain_numbering.h"

uint8_t lastCodeOfSlot(int slot) {
    return lastEditionCode(terrainSlots[size_t(slot)].pair.terrainCode);
}

std::optional<uint8_t> lastTerrainCodeOf(ColourRef colour) {
    const int slot = terrainSlotOf(colour);
    if (slot >= 0) return lastCodeOfSlot(slot);
    for (size_t slot = 0; slot < lastTerrainSlots.size(); ++slot) {
        if (lastTerrainColours[slot] == colour) return lastTerrainSlots[slot].lastEditionCode;
    }
    return std::nullopt;
}

SampledLastMap sampleLastMap(const Surface& terrain) {
    SampledLastMap result;
    LastMap& map = result.map;
    map.width = terrain.width;
    map.height = terrain.height;
    map.codes.reserve(size_t(terrain.width / 2) * size_t(terrain.height));
    // Maps are painted in large areas of one colour: remember the last classification.
    ColourRef lastColour = invalidColour;
    // Looked up rather than left empty, so that a first pixel equal to the starting colour still
    // gets its proper answer.
    std::optional<uint8_t> lastCode = lastTerrainCodeOf(lastColour);
    constexpr uint8_t ocean = gameCodeOf(Terrain::ocean);
    for (int32_t y = 0; y < terrain.height; ++y) {
        // An odd last column is skipped: width 5 samples x = 0 and 2, the 5 / 2 codes reserved per
        // row.
        for (int32_t x = 0; x + 1 < terrain.width; x += 2) {
            const ColourRef colour = getSurfacePixel(terrain, x, y);
            if (colour != lastColour) {
                lastColour = colour;
                lastCode = lastTerrainCodeOf(colour);
            }
            if (!lastCode) ++result.unmatchedPixels;
            map.codes.push_back(lastCode.value_or(ocean));
        }
    }
    return result;
}
