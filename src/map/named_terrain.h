#pragma once
// The terrain a file's tile code names. The high nibble is the terrain the game treats the
// tile as; the low nibble only the base that the terrain art draws. The game's own files put
// each terrain over one base (flood plain over desert, hills over grassland ...), but a file
// from another tool may pair them otherwise (flood plain over grassland, 0x42): such a tile is
// still the terrain its high nibble names, and the later editions' views, the export and the
// last-edition writer all take it so. The first edition's readers keep their slot table
// (slotForCode), which shows every code it does not list as ocean.
#include <cstdint>
#include <optional>
#include "map/terrain_numbering.h"

// In the last edition's numbering.
enum class NamedTerrain : uint8_t {
    desert, plains, grassland, tundra, floodPlain, hills, mountains, forest, jungle,
    marsh, volcano, coast, sea, ocean
};

// The terrain of a nibble in its numbering (a first-edition 9, 10, 11 is coast, sea, ocean);
// none for a nibble that names no terrain (14 and 15 in the last edition, 12-15 in the first).
std::optional<NamedTerrain> terrainOfNibble(uint8_t nibble, TerrainNumbering numbering);
// The terrain of a code's high nibble.
inline std::optional<NamedTerrain> namedTerrainOf(uint8_t code, TerrainNumbering numbering) {
    return terrainOfNibble(uint8_t(code >> 4), numbering);
}

// The palette slot (0-13) that shows a terrain named by code: desert to mountains 0-6,
// forest the forest slot of the code's base (plains 7, tundra 9, grassland 8 for any other
// base), jungle 10, sea 11, coast 12, ocean 13; marsh as jungle and volcano as mountains,
// since the sixteen slots have neither.
int slotShowing(NamedTerrain terrain, uint8_t code, TerrainNumbering numbering);

// The slot the later editions' views paint a code in: that of its named terrain, ocean (13)
// where the high nibble names none.
int viewSlotOfCode(uint8_t code, TerrainNumbering numbering);
