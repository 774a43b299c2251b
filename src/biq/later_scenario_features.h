#pragma once
// The features a last-edition scenario gets beside its terrain, by the options: the painted
// layer placed on the repaired map, and rivers as asked.
#include <optional>
#include "biq/later_map.h"
#include "biq/later_scenario_writer.h"
#include "biq/map_features.h"

// None, with report.refusal set, when the painted items refuse the map.
std::optional<MapFeatures> scenarioFeatures(const LaterMap& repaired, const LaterScenarioOptions& options,
                                            int32_t worldSize, LaterScenarioReport& report);

FeatureCounts countFeatures(const MapFeatures& features);
