#pragma once
// Colour to tile bytes (for the writer) and terrain code to slot (for the readers).
#include <cstdint>
#include "image/colour.h"
#include "map/terrain_slots.h"

// The terrain slot (0-13) whose colour equals this one, the highest of several; -1 for none.
int terrainSlotOf(ColourRef colour);
// Exact match against slots 0-13 in order; the highest equal slot decides, no match
// gives (8, 0xBB). The marker slots take no part.
TerrainPair classifyColour(ColourRef colour);
// The slot 0-13 of a terrain code read from a file; an unlisted code gives 13.
int slotForCode(uint8_t code);
