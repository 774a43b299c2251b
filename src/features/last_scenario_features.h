#pragma once
// The features a last-edition scenario gets beside its terrain, by the options: the painted
// layer's kinds that are taken as painted, fitted to the repaired map (painted_features.h),
// then every kind placed, taken or left out as chosen (feature_placement.h).
#include <optional>
#include <string>
#include "features/feature_placement.h"
#include "biq/last_scenario_options.h"
#include "features/map_features.h"

// Why the options' features cannot be written on a map of this many tiles; none when they
// can: a number of starts outside 1-31, a kind chosen painted without a layer, a layer of
// another size.
std::optional<std::string> featureOptionsProblem(const LastEditionOptions& options, size_t tiles);

// None, with report.refusal set, when the painted items refuse the map; report.paintedFeatures
// and report.features say what became of them. Nothing for a map of terrain only.
std::optional<MapFeatures> scenarioFeatures(const FeatureGround& ground, const LastEditionOptions& options,
                                            LastScenarioReport& report);
