#pragma once
// The constant slot table: what the slot is called, where the palette image is sampled, the
// built-in colour, and the two tile bytes a pixel of the slot's colour is written as.
#include <array>
#include <cstddef>
#include <cstdint>
#include "image/colour.h"

struct TerrainPair {
    uint8_t terrainClass;
    uint8_t terrainCode;
    bool operator==(const TerrainPair& o) const { return terrainClass == o.terrainClass && terrainCode == o.terrainCode; }
};

struct TerrainSlot {
    // "desert" ... "ocean", "unit marker", "city marker": in the command line's reports and
    // on the palette image's labels.
    const char* name;
    int32_t sampleX;
    int32_t sampleY;
    ColourRef builtIn;
    TerrainPair pair;  // meaningless for the two marker slots
};

extern const std::array<TerrainSlot, 16> terrainSlots;

// The pair of a colour that matches no terrain slot (also slot 13's pair).
constexpr TerrainPair unmatchedPair{8, 0xBB};
