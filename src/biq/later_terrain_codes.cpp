/*
 * Turns painted colours, and codes taken from other sources, into the sixteen codes the last
 * edition's files hold. A painted surface takes one path: each sampled pixel's colour is looked up
 * among the palette slots, then among marsh and volcano, and a colour found in neither becomes
 * ocean and is counted. An existing code takes another: it is kept when the table holds it and
 * otherwise rebuilt from the terrain it names.
 */
#include "biq/later_terrain_codes.h"
#include "map/later_terrain_slots.h"
#include "map/named_terrain.h"
#include "map/terrain_classes.h"
#include "map/terrain_numbering.h"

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

uint8_t gameCodeOfTerrain(uint8_t code) {
    if (isGameTerrainCode(code)) return code;
    const std::optional<NamedTerrain> terrain = namedTerrainOf(code, TerrainNumbering::lastEdition);
    if (!terrain) return codeOcean;
    const uint8_t t = uint8_t(*terrain);
    // The terrain's number becomes the high nibble and the base is chosen here: 0x50 gives 5 << 4
    // | 2 = 0x52, while 0x12 falls to the default and gives 0x11.
    switch (*terrain) {
        case NamedTerrain::floodPlain: return 0x40;
        case NamedTerrain::hills:
        case NamedTerrain::mountains:
        case NamedTerrain::jungle:
        case NamedTerrain::marsh:
        case NamedTerrain::volcano: return uint8_t(t << 4 | 2);
        case NamedTerrain::forest: return 0x72;  // 0x71-0x73 returned above: the base is another
        default: return uint8_t(t << 4 | t);  // a plain terrain over itself
    }
}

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
    // Looked up rather than left empty, so lastCode belongs to lastColour even if the first pixel
    // read is invalidColour itself.
    std::optional<uint8_t> lastCode = laterTerrainCodeOf(lastColour);
    for (int32_t y = 0; y < terrain.height; ++y) {
        // An odd last column is skipped: width 5 samples x = 0 and 2, which is width / 2 tiles a
        // row.
        for (int32_t x = 0; x + 1 < terrain.width; x += 2) {
            const ColourRef colour = getSurfacePixel(terrain, x, y);
            if (colour != lastColour) {
                lastColour = colour;
                lastCode = laterTerrainCodeOf(colour);
            }
            if (!lastCode) ++result.unmatchedPixels;
            map.codes.push_back(lastCode.value_or(codeOcean));
        }
    }
    return result;
}
