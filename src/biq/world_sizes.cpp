/*
 * Holds the table of default world sizes and finds the one nearest to a map by area.
 */
#include "biq/world_sizes.h"
#include <cstdlib>

const WorldSize worldSizes[worldSizeCount] = {
    {"Tiny", 60, 11, 4}, {"Small", 80, 11, 6}, {"Standard", 100, 12, 8}, {"Large", 130, 18, 12}, {"Huge", 160, 24, 16},
};

int32_t nearestWorldSize(int32_t width, int32_t height) {
    const int64_t area = int64_t(width) * height;
    int32_t best = 0;
    for (int32_t k = 1; k < worldSizeCount; ++k) {
        const int64_t d = int64_t(worldSizes[k].dimension) * worldSizes[k].dimension;
        const int64_t b = int64_t(worldSizes[best].dimension) * worldSizes[best].dimension;
        // For a 90 x 90 map the area is 8100: Small (6400) is 1700 away, Standard (10000) 1900, so
        // Small stays.
        if (std::llabs(d - area) < std::llabs(b - area)) best = k;
    }
    return best;
}
