/*
 * Tallies a decoded scenario's features with one loop over each list, except the starts, whose
 * number is the list's size.
 */
#include "gamefiles/scenario_feature_counts.h"

namespace {
constexpr uint32_t hutOverlay = 0x20, campOverlay = 0x80;  // "Huts and camps"
constexpr uint32_t bonusGrasslandBit = 0x01;               // the tile's bonuses
}  // namespace

ScenarioFeatureCounts countScenarioFeatures(const LastEditionScenario& map) {
    ScenarioFeatureCounts c;
    for (int32_t r : map.resources) {
        // A negative index means no resource.
        if (r < 0) continue;
        ++c.resources;
        ++c.resourcesByIndex[r];
    }
    c.starts = map.startTiles.size();
    for (uint32_t o : map.overlays) {
        // Each comparison adds 0 or 1, so overlay 0xA0 counts as one hut and one camp.
        c.goodyHuts += (o & hutOverlay) != 0;
        c.barbarianCamps += (o & campOverlay) != 0;
    }
    for (uint8_t r : map.rivers) c.riverTiles += r != 0;
    for (uint32_t b : map.bonuses) c.bonusGrassland += (b & bonusGrasslandBit) != 0;
    return c;
}
