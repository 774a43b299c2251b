#include "cli/scenario_refusal.h"
#include <iostream>

void reportRefusal(const LaterScenarioReport& report, const FeaturesOptions& features, const std::string& map) {
    const std::string& culprit = report.paintedFeatures.refuses() ? features.layer : map;
    std::cerr << "tilewerk: " << culprit << ": " << report.refusal << "\n";
}
