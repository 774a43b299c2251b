/*
 * Paints a grid of file terrain codes into an image of the same size. exportTerrain walks the grid
 * row by row and asks exportColour for each code it finds. A pixel without a code, or whose code
 * names no terrain, takes the fallback colour, and the two cases are tallied apart.
 */
#include "gamefiles/terrain_export.h"
#include <new>
#include "map/terrain_view_slot.h"

namespace {

constexpr int oceanSlot = 13;

}  // namespace

std::optional<ColourRef> exportColour(FileTerrainCode code, const TerrainPalette& palette,
                                      const LastTerrainColours& lastSlots) {
    const std::optional<Terrain> terrain = terrainOf(code.code, code.numbering);
    if (!terrain) return std::nullopt;
    // These two are picked out before slotShowing, which would give them a palette colour.
    if (*terrain == Terrain::marsh) return lastSlots[size_t(LastTerrainSlot::marsh)];
    if (*terrain == Terrain::volcano) return lastSlots[size_t(LastTerrainSlot::volcano)];
    return palette[size_t(slotShowing(*terrain, code.code, code.numbering))];
}

std::optional<ExportedTerrain> exportTerrain(const TileCodeGrid& grid, const TerrainPalette& palette,
                                             const LastTerrainColours& lastSlots) {
    ExportedTerrain out;
    const ColourRef fallback = palette[oceanSlot];
    try {
        out.image = Image{grid.width(), grid.height(), std::vector<ColourRef>(size_t(grid.width()) * size_t(grid.height()))};
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    ColourRef* pixel = out.image.pixels.data();
    for (int32_t y = 0; y < grid.height(); ++y) {
        // The pointer advances in the loop header, so the continue below keeps it in step with x.
        for (int32_t x = 0; x < grid.width(); ++x, ++pixel) {
            const std::optional<FileTerrainCode> code = grid.at(x, y);
            if (!code) {
                ++out.pixelsWithoutTile;
                *pixel = fallback;
                continue;
            }
            const std::optional<ColourRef> colour = exportColour(*code, palette, lastSlots);
            *pixel = colour.value_or(fallback);
            // A row 5 wide has its last tile on pixel 4 alone, which is even and so still counted.
            if (!colour && x % 2 == 0) ++out.codesOfNoTerrain[code->code];  // a tile counts at its left pixel
        }
    }
    return out;
}
