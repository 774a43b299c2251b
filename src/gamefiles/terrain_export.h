#pragma once
// A game file's terrain back as a bitmap in the palette's colours, for repainting. Each tile
// takes the slot of the terrain its code names (terrain_view_slot.h), as the views of later versions'
// files do, but marsh and volcano keep colours of their own, and the first edition's codes
// too are read by their terrain, not by the slot table: a painted map made from the bitmap
// holds the same terrain on every tile, and no land becomes ocean.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include "gamefiles/tile_code_grid.h"
#include "image/image.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"

// The colour of a file's terrain code: the slot that slotShowing gives its named terrain,
// marsh and volcano their own colours. None for a high nibble that names no terrain.
std::optional<ColourRef> exportColour(FileTerrainCode code, const TerrainPalette& palette,
                                      const LastTerrainColours& lastSlots);

struct ExportedTerrain {
    Image image;
    // Tiles whose code names no terrain, by code; they are drawn in the ocean slot's colour.
    std::map<uint8_t, size_t> codesOfNoTerrain;
    // Pixels that no tile of the file covers (a file cut short); drawn in the ocean colour.
    size_t pixelsWithoutTile = 0;
};

// The grid's width x height image. Fails (none) only when the image cannot be made.
std::optional<ExportedTerrain> exportTerrain(const TileCodeGrid& grid, const TerrainPalette& palette,
                                             const LastTerrainColours& lastSlots);
