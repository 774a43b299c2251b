#pragma once
// The start locations as "tilewerk check" lists them, and the window's "Check Map" shows
// them: one line for all, then one for each with its position, terrain, score, land in its
// radius and the distances to the nearest horses, iron, luxury and other start (the
// game-axis distance, docs/formats.md).
#include <string>
#include <vector>
#include "features/start_survey.h"
#include "map/tile_grid.h"

// resourcesKnown: false for a map whose resources are numbered in rules of its own.
std::string startSurveyText(const TileGrid& grid, const std::vector<StartSurvey>& survey, bool resourcesKnown);
