#pragma once
// The map-only scenario of the game's last edition (".biq", "BICX" 12.8) from a painted
// map: any even size within the game's limits, marsh and volcano, the terrain-art bytes
// of every tile, continents numbered as the game's editor numbers them, and by default what
// makes it playable: resources, start locations and goody huts (feature_placement.h). The
// first-edition writer (scenario_writer.h) stays as it is beside it.
#include <string>
#include "biq/last_scenario_options.h"
#include "map/surface.h"

// The map on show, replacing the file at path: "Generate Map (later editions)". After a
// loaded game file's map (map/loaded_game_map.h) the file's own terrain codes, turned into the
// game's own (lastMapOfTiles), with its world size, wrap and polar ice where it holds them
// and the default options for the rest (lastOptionsLike); a last-edition scenario keeps its
// start locations, huts, camps and rivers, and its resources under the default rules, and
// only the kinds it has none of are placed (optionsKeepingFeatures). Otherwise
// terrainSurface sampled at x = 0, 2, 4 ... of every row, as the first-edition writer does,
// with the default options. Either goes through the same repairs. Silent; false when the
// map's size is outside the limits or the file cannot be written (an earlier file is then
// unchanged).
bool writeLastScenario(const std::string& path);
// The same map on show with the options given, saying what was written or why not (the
// window's "Generate Map As...").
LastScenarioReport writeShownLastScenario(const std::string& path, const LastEditionOptions& options);

// The same from any surface, with options, saying what was written or why not.
LastScenarioReport writeLastScenario(const std::string& path, const Surface& terrain,
                                       const LastEditionOptions& options);
