#pragma once
// A file's terrain code as the code the game's own files give the terrain the game treats
// the tile as. The game's editor writes sixteen codes only (each plain terrain over itself,
// flood plain over desert, hills, mountains, jungle, marsh and volcano over grassland,
// forest over plains, grassland or tundra); files from other tools hold others, such as
// flood plain over grassland (0x42). Their high nibble names the terrain, in the file's own
// numbering; only forest keeps its base from the low nibble where the game has a forest
// over it (plains, grassland, tundra), and is forest over grassland over any other. This is
// the terrain that the export back to a bitmap gives each tile a colour of (exportColour),
// so a map read this way holds what the exported bitmap converts to.
#include <cstdint>
#include <optional>
#include "gamefiles/tile_code_grid.h"

// One of the sixteen codes, in the last edition's numbering; none for a code whose high
// nibble names no terrain.
std::optional<uint8_t> gameTerrainCode(FileTerrainCode code);
