#pragma once
// The start locations as "tilewerk check" lists them, and the window's "Check Map" shows
// them: one line for all (the weakest and strongest score), then one for each, numbered 1,
// 2, ... in tile order, with its position, terrain, start score, food surplus at size 3,
// river, lake and coast, the land in its radius, the luxury kinds within 7 tiles, the
// distances to the nearest horses, iron and other start (the game-axis distance,
// docs/formats.md) and the bonus resources of its radius:
//   "  1 (12, 34) grassland: score 153, food surplus +2 at size 3, river, coast, 21 land
//    tiles in its radius; luxuries within 7: Wines, Furs; nearest Horses 5, Iron 8, other
//    start 14; bonus in its radius: 2 Wheat, 1 Cattle"  (one line)
#include <string>
#include <vector>
#include "features/start_survey.h"
#include "map/tile_grid.h"

// resourcesKnown: false for a map whose resources are numbered in rules of its own.
std::string startSurveyText(const TileGrid& grid, const std::vector<StartSurvey>& survey, bool resourcesKnown);
