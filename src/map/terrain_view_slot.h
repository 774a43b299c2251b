#pragma once
// The palette slot that shows the terrain a file's tile code names (map/terrain.h). The
// later editions' views, the export and the last-edition writer take a tile as the terrain
// of its high nibble; the first edition's readers keep their slot table (slotForCode), which
// shows every code it does not list as ocean.
#include <cstdint>
#include "map/terrain.h"
#include "map/terrain_numbering.h"

// The palette slot (0-13) that shows a terrain named by code: desert to mountains 0-6,
// forest the forest slot of the code's base (plains 7, tundra 9, grassland 8 for any other
// base), jungle 10, sea 11, coast 12, ocean 13; marsh as jungle and volcano as mountains,
// since the sixteen slots have neither.
int slotShowing(Terrain terrain, uint8_t code, TerrainNumbering numbering);

// The slot the later editions' views paint a code in: that of its named terrain, ocean (13)
// where the high nibble names none.
int viewSlotOfCode(uint8_t code, TerrainNumbering numbering);
