#pragma once
// Painted colours in the last edition's terrain numbering. The sixteen palette slots decide
// first, exactly as for the first-edition writer (terrainSlotOf); the last edition only
// renumbers coast, sea and ocean (slot 12 coast 0xBB, slot 11 sea 0xCC, slot 13 ocean 0xDD).
// Then the two colours only this edition has: marsh and volcano.
//
// Every code the writer writes is one of the sixteen that the game's own files hold
// (gameTerrainCodes, map/terrain.h). The painted colours give only these; the repairs keep
// to them.
#include <array>
#include <cstdint>
#include <optional>
#include "image/colour.h"
#include "map/surface.h"
#include "map/terrain.h"
#include "biq/last_map.h"

// The last-edition code of terrain slot 0-13.
uint8_t lastCodeOfSlot(int slot);
// The code of a colour; none for a colour of no terrain (the writer makes it ocean).
std::optional<uint8_t> lastTerrainCodeOf(ColourRef colour);

struct SampledLastMap {
    LastMap map;
    int64_t unmatchedPixels = 0;  // written as ocean
};
// Samples x = 0, 2, 4 ... of every row, as the first-edition writer does; the tile of
// record i is the pixel (2 (i mod (w/2)), i div (w/2)). The size must be allowed.
SampledLastMap sampleLastMap(const Surface& terrain);
