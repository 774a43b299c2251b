/*
 * Finds rows of the fixed size table by side or by index, and holds the current index, initially
 * none.
 */
#include "map/map_size.h"

int32_t mapSizeIndex = -1;

int32_t findMapSize(int64_t side) {
    for (size_t row = 0; row < mapSizeTable.size(); ++row) {
        if (mapSizeTable[row].side == side) return int32_t(row);
    }
    return -1;
}

const MapSize* mapSizeAt(int32_t index) {
    if (index < 0 || size_t(index) >= mapSizeTable.size()) return nullptr;
    return &mapSizeTable[size_t(index)];
}
