#pragma once
// What "tilewerk check" says about each start location of a map, numbered in tile order: its
// terrain, its start score and food surplus at size 3 with fresh water and coast
// (start_score.h), the land in its radius, the luxury kinds within luxuryReach, how far (by
// the game-axis distance of tile_grid.h) the nearest horses, iron and other start lie, and
// the bonus resources of its radius.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>
#include "features/start_score.h"
#include "map/tile_grid.h"

constexpr int32_t luxuryReach = 7;

struct StartSurvey {
    size_t tile;
    uint8_t code;  // the start tile's terrain byte
    StartTerms terms;
    std::optional<int32_t> horses, iron;              // none: no such resource on the map
    std::vector<int32_t> luxuriesNear;                // the kinds within luxuryReach, in the rules' order
    std::vector<std::pair<int32_t, int32_t>> bonuses;  // (kind, tiles) of the radius, in the rules' order
    std::optional<int32_t> otherStart;                // none: the only start
};

// resources: per tile, the default rules' indices, or empty when the map has none or numbers
// them in rules of its own (then the scores count terrain alone and no resource is found).
// The survey comes in tile order, whatever the order of starts.
std::vector<StartSurvey> surveyStarts(const StartGround& ground, const std::vector<int32_t>& resources,
                                      std::vector<size_t> starts);
