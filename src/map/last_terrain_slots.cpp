#include "map/last_terrain_slots.h"

const std::array<LaterTerrainSlotInfo, laterTerrainSlotCount> laterTerrainSlots{{
    {"marsh", 22, 458, 0x809070, 0x92},
    {"volcano", 22, 485, 0x2060FF, 0xA2},
}};

LaterTerrainColours laterTerrainColours = builtInLaterTerrainColours();

LaterTerrainColours builtInLaterTerrainColours() {
    LaterTerrainColours colours{};
    for (size_t slot = 0; slot < colours.size(); ++slot) colours[slot] = laterTerrainSlots[slot].builtIn;
    return colours;
}

LaterTerrainColours laterTerrainColoursFromImage(const Image& image) {
    LaterTerrainColours colours = builtInLaterTerrainColours();
    for (size_t slot = 0; slot < colours.size(); ++slot) {
        const int32_t x = laterTerrainSlots[slot].sampleX;
        const int32_t y = laterTerrainSlots[slot].sampleY;
        if (x < image.width && y < image.height) colours[slot] = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
    }
    return colours;
}
