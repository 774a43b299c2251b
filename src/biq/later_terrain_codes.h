#pragma once
// Painted colours in the last edition's terrain numbering. The sixteen palette slots decide
// first, exactly as for the first-edition writer (terrainSlotOf); the last edition only
// renumbers coast, sea and ocean (slot 12 coast 0xBB, slot 11 sea 0xCC, slot 13 ocean 0xDD).
// Then the two colours only this edition has: marsh and volcano.
//
// Every code the writer writes is one of the sixteen that the game's own files hold (across
// 145,000 tiles of 18 files made by the game's editor and by map makers, no other occurs):
// each plain terrain over itself (0x00, 0x11, 0x22, 0x33, 0xBB, 0xCC, 0xDD), flood plain over
// desert (0x40), hills, mountains, jungle, marsh and volcano over grassland (0x52, 0x62, 0x82,
// 0x92, 0xA2), forest over plains, grassland or tundra (0x71, 0x72, 0x73). The painted colours
// give only these; the repairs keep to them.
#include <array>
#include <cstdint>
#include <optional>
#include "map/colour.h"
#include "map/surface.h"
#include "biq/later_map.h"

extern const std::array<uint8_t, 16> gameTerrainCodes;
bool isGameTerrainCode(uint8_t code);
// The game's code for the terrain that a last-edition code names (its high nibble): the
// code itself when it is one of the sixteen; otherwise the terrain over the one base the game
// gives it, a forest over its own base when that is plains or tundra and over grassland
// otherwise; ocean for a high nibble that names no terrain (as the views show it).
uint8_t gameCodeOfTerrain(uint8_t code);

// The last-edition code of terrain slot 0-13.
uint8_t laterCodeOfSlot(int slot);
// The code of a colour; none for a colour of no terrain (the writer makes it ocean).
std::optional<uint8_t> laterTerrainCodeOf(ColourRef colour);

struct SampledLaterMap {
    LaterMap map;
    int64_t unmatchedPixels = 0;  // written as ocean
};
// Samples x = 0, 2, 4 ... of every row, as the first-edition writer does; the tile of
// record i is the pixel (2 (i mod (w/2)), i div (w/2)). The size must be allowed.
SampledLaterMap sampleLaterMap(const Surface& terrain);
