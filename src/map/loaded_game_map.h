#pragma once
// The game file whose map terrainSurface shows: each tile's code as the file holds it and
// the world settings the file holds. The views' colours merge terrains (marsh shows as
// jungle, volcano as mountains) and carry no wrap or world size, so "Generate Map (later
// editions)" writes such a map from what is kept here instead.
//
// The readers set it whenever a load gives terrainSurface a new picture, and only then (a
// file without a map leaves the picture, and this, as they were); the bitmap import clears
// it when it takes a bitmap. None at start-up. It is the picture's state, as terrainSurface
// (map/surface.h) is, so it lives beside it: the import and the writers reach it here
// without reaching into the readers.
#include <optional>
#include "gamefiles/last_edition_scenario.h"
#include "gamefiles/scenario_world.h"
#include "gamefiles/tile_code_grid.h"

struct LoadedGameMap {
    // The picture's tiles; left 0 x 0 when memory for them ran out while the file was read.
    TileCodeGrid codes;
    ScenarioWorld world;
    // What a last-edition scenario holds beside its terrain (resources, start locations,
    // huts, camps, rivers); none for any other file.
    std::optional<LastEditionScenario> features;
};

extern std::optional<LoadedGameMap> loadedGameMap;
