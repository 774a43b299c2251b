#pragma once
// A game file's terrain back as a bitmap in the palette's colours, for repainting. Unlike
// the views (slotForCode), each tile takes the slot of the terrain the game treats it as,
// so a painted map made from the bitmap holds the same terrain on every tile: no land
// becomes ocean, and marsh and volcano keep colours of their own.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include "gamefiles/tile_code_grid.h"
#include "image/image.h"
#include "map/later_terrain_slots.h"
#include "map/terrain_palette.h"

// The colour of a file's terrain code. The high nibble names the terrain (in the code's own
// numbering: the first and second editions have no marsh or volcano and number coast, sea
// and ocean 9, 10, 11; the last edition 11, 12, 13): desert, plains, grassland, tundra,
// flood plain, hills, mountains and jungle take slots 0-6 and 10; forest takes the forest
// slot of its base in the low nibble (plains 7, grassland 8, tundra 9), forest over
// grassland for any other base; coast slot 12, sea 11, ocean 13; marsh and volcano their
// own colours. None for a high nibble that names no terrain.
std::optional<ColourRef> exportColour(FileTerrainCode code, const TerrainPalette& palette,
                                      const LaterTerrainColours& later);

struct ExportedTerrain {
    Image image;
    // Tiles whose code names no terrain, by code; they are drawn in the ocean slot's colour.
    std::map<uint8_t, size_t> codesOfNoTerrain;
    // Pixels that no tile of the file covers (a file cut short); drawn in the ocean colour.
    size_t pixelsWithoutTile = 0;
};

// The grid's width x height image. Fails (none) only when the image cannot be made.
std::optional<ExportedTerrain> exportTerrain(const TileCodeGrid& grid, const TerrainPalette& palette,
                                             const LaterTerrainColours& later);
