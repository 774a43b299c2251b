#include "scenario/map_check.h"
#include <unordered_map>
#include "map/terrain_classes.h"

MapCheck checkMap(const Surface& terrain) {
    MapCheck result;
    std::unordered_map<ColourRef, size_t> unmatchedIndex;
    for (int32_t y = 0; y < terrain.height; ++y) {
        for (int32_t x = 0; x < terrain.width; x += 2) {
            const ColourRef colour = getSurfacePixel(terrain, x, y);
            const int slot = terrainSlotOf(colour);
            if (slot >= 0) {
                ++result.slotCounts[size_t(slot)];
                continue;
            }
            auto [it, added] = unmatchedIndex.try_emplace(colour, result.unmatched.size());
            if (added) result.unmatched.push_back({colour, 0, x, y});
            ++result.unmatched[it->second].count;
        }
    }
    return result;
}
