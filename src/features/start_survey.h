#pragma once
// What "tilewerk check" says about each start location of a map: its terrain, its score and
// the land in its radius (start_score.h), and how far (by the game-axis distance of
// tile_grid.h) the nearest horses, iron, luxury and other start lie.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>
#include "features/start_score.h"
#include "map/tile_grid.h"

struct StartSurvey {
    size_t tile;
    uint8_t code;  // the start tile's terrain byte
    RadiusTally radius;
    std::optional<int32_t> horses, iron, luxury;  // none: no such resource on the map
    std::optional<int32_t> otherStart;            // none: the only start
};

// resources: per tile, the default rules' indices, or empty when the map has none or numbers
// them in rules of its own (then the scores count terrain alone and no resource is found).
std::vector<StartSurvey> surveyStarts(const TileGrid& grid, const std::vector<uint8_t>& codes,
                                      const std::vector<int32_t>& resources, const std::vector<size_t>& starts);
