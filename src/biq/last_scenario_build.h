#pragma once
// Painted map to the bytes of a last-edition scenario, in memory: sample, check the size,
// repair (or refuse under strict), continents, terrain art, place the features on the
// terrain as repaired, encode.
#include <cstdint>
#include <vector>
#include "biq/last_map.h"
#include "biq/last_scenario_options.h"
#include "map/surface.h"

struct LastScenarioBuild {
    std::vector<uint8_t> bytes;  // empty when refused
    LastScenarioReport report;
    LastMap map;                // the terrain as written, after the repairs
    MapFeatures features;        // and what was written beside it
};

LastScenarioBuild buildLastScenario(const Surface& terrain, const LastEditionOptions& options);
// The same from a map already in the last edition's codes.
LastScenarioBuild buildLastScenario(LastMap map, const LastEditionOptions& options);
