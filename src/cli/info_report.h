#pragma once
// What "tilewerk info" reports of the loaded map: the file's edition and whether it was
// compressed, the map size index, the surface size, and the leaders, units, cities and
// player selector items a saved game's load added; for a scenario also its world size, wrap flags,
// polar ice, continent count and, for one of the last edition, its start locations.
#include <optional>
#include <ostream>
#include "gamefiles/game_file_load.h"
#include "gamefiles/scenario_world.h"

void printInfoText(std::ostream& out, const GameFileLoad& load, const std::optional<ScenarioWorld>& world = std::nullopt);
// One JSON object with the keys edition, compressed, mapSizeIndex, width, height, leaders,
// units, cities, players; with a scenario's world also worldSize, wrapX, wrapY, polarIce and
// continents and startLocations (null for what the file does not hold).
void printInfoJson(std::ostream& out, const GameFileLoad& load, const std::optional<ScenarioWorld>& world = std::nullopt);
