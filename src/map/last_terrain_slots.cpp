/*
 * Keeps the fixed table of the two slots and their current colours, which start as the table's
 * built-in ones; sampling an image returns a new set and leaves the current one alone.
 */
#include "map/last_terrain_slots.h"

const std::array<LastTerrainSlotInfo, lastTerrainSlotCount> lastTerrainSlots{{
    {"marsh", 22, 458, 0x809070, 0x92},
    {"volcano", 22, 485, 0x2060FF, 0xA2},
}};

LastTerrainColours lastTerrainColours = builtInLastTerrainColours();

LastTerrainColours builtInLastTerrainColours() {
    LastTerrainColours colours{};
    for (size_t slot = 0; slot < colours.size(); ++slot) colours[slot] = lastTerrainSlots[slot].builtIn;
    return colours;
}

LastTerrainColours lastTerrainColoursFromImage(const Image& image) {
    LastTerrainColours colours = builtInLastTerrainColours();
    for (size_t slot = 0; slot < colours.size(); ++slot) {
        const int32_t x = lastTerrainSlots[slot].sampleX;
        const int32_t y = lastTerrainSlots[slot].sampleY;
        // Each point is tested separately: an image 100 wide and 470 high gives marsh from row
        // 458, while volcano (row 485) stays built-in.
        if (x < image.width && y < image.height) colours[slot] = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
    }
    return colours;
}
