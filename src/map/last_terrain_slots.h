#pragma once
// Two terrain colours that only the last edition's maps have: marsh and volcano. They sit
// beside the sixteen slots of the palette, not among them: the first-edition writer and the
// readers' views never see them (a marsh pixel is a colour of no slot there), only the
// last-edition writer and the export of maps back to bitmaps do.
//
// The palette image is sampled for them below the city marker, 27 pixels apart as the
// terrain slots are. A palette image too short for a point gives that slot its built-in
// colour: images made before these slots existed stop at y = 448 and still work.
#include <array>
#include <cstddef>
#include <cstdint>
#include "image/image.h"
#include "image/colour.h"

enum class LastTerrainSlot { marsh, volcano };
constexpr int lastTerrainSlotCount = 2;

struct LastTerrainSlotInfo {
    const char* name;
    int32_t sampleX;
    int32_t sampleY;
    ColourRef builtIn;
    // The tile's terrain byte in the last edition's numbering: the overlay in the high
    // nibble over the grassland base that the game's editor gives both.
    uint8_t lastEditionCode;
};

// Marsh (112, 144, 128) and volcano (255, 96, 32): at least 84 apart (as RGB distance)
// from every colour of the sixteen slots and from white, so no painted map confuses them.
extern const std::array<LastTerrainSlotInfo, lastTerrainSlotCount> lastTerrainSlots;

using LastTerrainColours = std::array<ColourRef, lastTerrainSlotCount>;
// Filled with terrainPalette, from the same image.
extern LastTerrainColours lastTerrainColours;

inline ColourRef lastTerrainColour(LastTerrainSlot slot) { return lastTerrainColours[size_t(slot)]; }

LastTerrainColours builtInLastTerrainColours();
// Samples the two points; a point outside the image gives the slot's built-in colour.
LastTerrainColours lastTerrainColoursFromImage(const Image& image);
