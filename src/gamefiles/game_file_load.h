#pragma once
// What one load of a game file found, for the front that asked for it: the window ignores
// it (its readers report nothing), the command line reports from it.
#include <string>
#include <vector>
#include <optional>
#include "gamefiles/game_file_facts.h"
#include "gamefiles/last_edition_scenario.h"
#include "gamefiles/scenario_world.h"

struct GameFileLoad {
    GameFileFacts facts;
    // Whether the file gave terrainSurface a new picture. A file without a map leaves the
    // picture it found, and this false.
    bool mapFound = false;
    // The items this load added to the player selector, in the order added.
    std::vector<std::string> playerItems;
    // What the load read beside the picture, from the same decoded bytes (edition_dispatch.h).
    ScenarioWorld world;
    std::optional<LastEditionScenarioRead> lastEdition;
};
