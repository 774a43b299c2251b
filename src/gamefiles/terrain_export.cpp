#include "gamefiles/terrain_export.h"
#include <new>
#include "map/terrain_numbering.h"

namespace {

// Slots of the palette, by the terrain they hold.
// Desert to mountains (0-6) lie in the order of their terrain numbers.
constexpr int desertSlot = 0, forestOverPlainsSlot = 7, forestOverGrasslandSlot = 8, forestOverTundraSlot = 9,
              jungleSlot = 10, seaSlot = 11, coastSlot = 12, oceanSlot = 13;

// The last edition's terrain numbers; a first-edition nibble is turned into them first.
enum Terrain : uint8_t {
    desert, plains, grassland, tundra, floodPlain, hills, mountains, forest, jungle,
    marsh, volcano, coast, sea, ocean, noTerrain
};

Terrain terrainOfNibble(uint8_t nibble, TerrainNumbering numbering) {
    const uint8_t last = numbering == TerrainNumbering::firstEdition ? lastEditionNibble(nibble) : nibble;
    return last <= ocean ? Terrain(last) : noTerrain;
}

int forestSlot(Terrain base) {
    switch (base) {
        case plains: return forestOverPlainsSlot;
        case tundra: return forestOverTundraSlot;
        default: return forestOverGrasslandSlot;
    }
}

}  // namespace

std::optional<ColourRef> exportColour(FileTerrainCode code, const TerrainPalette& palette,
                                      const LaterTerrainColours& later) {
    const Terrain terrain = terrainOfNibble(code.code >> 4, code.numbering);
    switch (terrain) {
        case desert:
        case plains:
        case grassland:
        case tundra:
        case floodPlain:
        case hills:
        case mountains: return palette[size_t(desertSlot + terrain)];
        case forest: return palette[size_t(forestSlot(terrainOfNibble(code.code & 0x0F, code.numbering)))];
        case jungle: return palette[jungleSlot];
        case marsh: return later[size_t(LaterTerrainSlot::marsh)];
        case volcano: return later[size_t(LaterTerrainSlot::volcano)];
        case coast: return palette[coastSlot];
        case sea: return palette[seaSlot];
        case ocean: return palette[oceanSlot];
        case noTerrain: break;
    }
    return std::nullopt;
}

std::optional<ExportedTerrain> exportTerrain(const TileCodeGrid& grid, const TerrainPalette& palette,
                                             const LaterTerrainColours& later) {
    ExportedTerrain out;
    const ColourRef fallback = palette[oceanSlot];
    try {
        out.image = Image{grid.width(), grid.height(), std::vector<ColourRef>(size_t(grid.width()) * size_t(grid.height()))};
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    ColourRef* pixel = out.image.pixels.data();
    for (int32_t y = 0; y < grid.height(); ++y) {
        for (int32_t x = 0; x < grid.width(); ++x, ++pixel) {
            const std::optional<FileTerrainCode> code = grid.at(x, y);
            if (!code) {
                ++out.pixelsWithoutTile;
                *pixel = fallback;
                continue;
            }
            const std::optional<ColourRef> colour = exportColour(*code, palette, later);
            *pixel = colour.value_or(fallback);
            if (!colour && x % 2 == 0) ++out.codesOfNoTerrain[code->code];  // a tile counts at its left pixel
        }
    }
    return out;
}
