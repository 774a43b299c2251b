#pragma once
// What "tilewerk info" counts of a last-edition scenario's features, as its one reader gives
// them: resources by the index the tiles hold, start locations, goody huts, barbarian camps,
// tiles with a river and bonus grassland.
#include <cstddef>
#include <cstdint>
#include <map>
#include "gamefiles/last_edition_scenario.h"

struct ScenarioFeatureCounts {
    size_t resources = 0;
    std::map<int32_t, size_t> resourcesByIndex;  // only the indices some tile holds; at most one a tile
    size_t starts = 0;                           // the start tiles, each once
    size_t goodyHuts = 0;                        // tiles with the hut overlay
    size_t barbarianCamps = 0;                   // tiles with the camp overlay
    size_t riverTiles = 0;                       // tiles whose river byte is not 0
    size_t bonusGrassland = 0;                   // tiles with the bonus grassland bit
};

ScenarioFeatureCounts countScenarioFeatures(const LastEditionScenario& map);
