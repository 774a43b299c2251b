#pragma once
// The six square map sizes the tool knows, and the current one.
#include <array>
#include <cstddef>
#include <cstdint>

struct MapSize {
    const char* sizeName;
    int32_t side;        // width and height in pixels
    int32_t tileCount;   // side * side / 2 tile records
    // The world block of the scenario's WMAP record (at 112 and 116 of the file) holds
    // these two after the map's height: the distance between civilisations' start
    // positions, and the number of civilisations, for a map of this size.
    int32_t sizeValueA;  // distance between civilisations
    int32_t sizeValueB;  // number of civilisations
};

constexpr std::array<MapSize, 6> mapSizeTable{{
    {"Tiny", 60, 1800, 8, 4},
    {"Small", 80, 3200, 10, 6},
    {"Standard", 100, 5000, 12, 8},
    {"Large", 140, 9800, 16, 12},
    {"Huge", 180, 16200, 20, 16},
    {"Giga", 256, 32768, 24, 20},
}};

// -1 while no map size is current; otherwise a row of mapSizeTable, or whatever a
// scenario file stored.
inline int32_t mapSizeIndex = -1;

// The row whose side is the given length, or -1.
constexpr int32_t findMapSize(int64_t side) {
    for (size_t row = 0; row < mapSizeTable.size(); ++row) {
        if (mapSizeTable[row].side == side) return int32_t(row);
    }
    return -1;
}
// The row of an index, or null when the index is not 0-5.
constexpr const MapSize* mapSizeAt(int32_t index) {
    if (index < 0 || size_t(index) >= mapSizeTable.size()) return nullptr;
    return &mapSizeTable[size_t(index)];
}
