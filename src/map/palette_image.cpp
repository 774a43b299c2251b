#include "map/palette_image.h"
#include "map/terrain_palette.h"
#include "map/terrain_slots.h"

namespace {

constexpr int32_t imageWidth = 120;
constexpr int32_t imageHeight = 448;

// Each swatch reaches halfway to its neighbours' sample points, so none overlaps another
// slot's point even where the marker slots lie closer together.
void paintSwatch(Image& image, int32_t top, int32_t bottom, ColourRef colour) {
    for (int32_t y = top; y < bottom; ++y) {
        for (int32_t x = 4; x < imageWidth - 4; ++x) image.pixels[size_t(y) * imageWidth + size_t(x)] = colour;
    }
}

}  // namespace

Image makePaletteImage() {
    Image image{imageWidth, imageHeight, std::vector<ColourRef>(size_t(imageWidth) * imageHeight, whiteColour)};
    const TerrainPalette& colours = builtInPalette();
    for (size_t slot = 0; slot < terrainSlots.size(); ++slot) {
        const int32_t y = terrainSlots[slot].sampleY;
        const int32_t above = slot == 0 ? y - 13 : (terrainSlots[slot - 1].sampleY + y + 1) / 2 + 1;
        const int32_t below = slot + 1 == terrainSlots.size() ? y + 13 : (y + terrainSlots[slot + 1].sampleY) / 2;
        paintSwatch(image, above, below, colours[slot]);
    }
    return image;
}
