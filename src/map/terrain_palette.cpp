/*
 * Fills the shared palette, and the marsh and volcano colours beside it, from a picture or from
 * the built-in colours. Loading reads and decodes the file, blanks see-through pixels, then
 * samples fixed points. The two sets of colours are replaced together, so they come from the same
 * source.
 */
#include "map/terrain_palette.h"
#include "image/picture_decoder.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_slots.h"

TerrainPalette terrainPalette = builtInPalette();

const char* const paletteFileName = "Tilewerk Palette.bmp";
const char* const paletteMissingText = "Unable to Locate Palette File, results may be unexpected.";
const char* const paletteMissingCaption = "Tilewerk";

const TerrainPalette& builtInPalette() {
    // Built on the first call, so the initialiser of terrainPalette above can already use it.
    static const TerrainPalette colours = [] {
        TerrainPalette p{};
        for (size_t slot = 0; slot < p.size(); ++slot) p[slot] = terrainSlots[slot].builtIn;
        return p;
    }();
    return colours;
}

TerrainPalette paletteFromImage(const Image& image) {
    TerrainPalette p{};
    for (size_t slot = 0; slot < p.size(); ++slot) {
        const int32_t x = terrainSlots[slot].sampleX;
        const int32_t y = terrainSlots[slot].sampleY;
        // Each slot is tested alone: an image 300 pixels high still fills slots 0-9, while jungle,
        // sampled at y 304, gets invalidColour.
        const bool inside = x < image.width && y < image.height;
        p[slot] = inside ? image.pixels[size_t(y) * size_t(image.width) + size_t(x)] : invalidColour;
    }
    return p;
}

bool loadTerrainPaletteFrom(const std::string& path) {
    std::optional<Image> image;
    if (std::optional<std::vector<uint8_t>> bytes = platform::readFile(path)) {
        image = decodePicture(bytes->data(), bytes->size()).image;
    }
    // A see-through sample point of a PNG gives its slot no colour, as one outside the
    // image does: the see-through pixels of a map must match nothing.
    if (image) {
        // Must run before both samplings below, which read the same pixels.
        for (ColourRef& pixel : image->pixels) {
            if (pixel == unmatchedPixel) pixel = invalidColour;
        }
    }
    if (!image) {
        terrainPalette = builtInPalette();
        lastTerrainColours = builtInLastTerrainColours();
        return false;
    }
    terrainPalette = paletteFromImage(*image);
    lastTerrainColours = lastTerrainColoursFromImage(*image);
    return true;
}

std::vector<ColourRef> terrainColours() {
    std::vector<ColourRef> colours(terrainPalette.begin(), terrainPalette.end());
    colours.insert(colours.end(), lastTerrainColours.begin(), lastTerrainColours.end());
    return colours;
}
