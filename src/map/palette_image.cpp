#include "map/palette_image.h"
#include <vector>
#include "image/glyph_text.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"
#include "map/terrain_slots.h"

namespace {

constexpr int32_t swatchLeft = 4;
constexpr int32_t swatchRight = 116;  // the first column right of every swatch
// The labels stand on the white right of the swatches, never on a colour a painter picks.
constexpr int32_t labelLeft = swatchRight + 8;
constexpr int32_t labelScale = 2;
constexpr ColourRef labelInk = makeColour(0, 0, 0);
// Room for the longest name, "forest/tundra", and a margin as on the left.
constexpr int32_t imageWidth = 284;
constexpr int32_t imageHeight = 500;

struct Swatch {
    int32_t sampleY;
    ColourRef colour;
    const char* name;
};

// The sixteen slots, then marsh and volcano below them, top to bottom.
std::vector<Swatch> swatches() {
    std::vector<Swatch> all;
    const TerrainPalette& colours = builtInPalette();
    for (size_t slot = 0; slot < terrainSlots.size(); ++slot)
        all.push_back({terrainSlots[slot].sampleY, colours[slot], terrainSlots[slot].name});
    for (const LastTerrainSlotInfo& slot : lastTerrainSlots) all.push_back({slot.sampleY, slot.builtIn, slot.name});
    return all;
}

void paintRows(Image& image, int32_t top, int32_t bottom, ColourRef colour) {
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = swatchLeft; x < swatchRight; ++x) image.pixels[size_t(y) * imageWidth + size_t(x)] = colour;
    }
}

}  // namespace

// Each swatch reaches halfway to its neighbours' sample points, so none overlaps another
// slot's point even where the marker slots lie closer together. Its label is centred on
// the swatch's rows, so that it stands beside its own swatch and clear of its neighbours'.
Image makePaletteImage() {
    Image image{imageWidth, imageHeight, std::vector<ColourRef>(size_t(imageWidth) * imageHeight, whiteColour)};
    const std::vector<Swatch> all = swatches();
    for (size_t i = 0; i < all.size(); ++i) {
        const int32_t y = all[i].sampleY;
        const int32_t above = i == 0 ? y - 13 : (all[i - 1].sampleY + y + 1) / 2 + 1;
        const int32_t below = i + 1 == all.size() ? y + 13 : (y + all[i + 1].sampleY) / 2;
        paintRows(image, above, below, all[i].colour);
        drawGlyphLabel(image, labelLeft, (above + below - 1) / 2, all[i].name, labelInk, labelScale);
    }
    return image;
}
