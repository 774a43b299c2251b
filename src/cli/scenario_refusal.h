#pragma once
// The line that tells why a painted map gives no last-edition scenario, naming the file at
// fault: the features layer when the layer's items refuse the map, else the terrain bitmap.
// convert says it before it writes nothing, render before it previews nothing.
#include <string>
#include "biq/last_scenario_options.h"
#include "cli/features_options.h"

void reportRefusal(const LastScenarioReport& report, const FeaturesOptions& features, const std::string& map);
