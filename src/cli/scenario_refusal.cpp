/*
 * Writes one stderr line that joins the file at fault to the report's refusal text, worded for the
 * command line.
 */
#include "cli/scenario_refusal.h"
#include <iostream>
#include "report/features_report.h"

void reportRefusal(const LastScenarioReport& report, const FeaturesOptions& features, const std::string& map) {
    const std::string& culprit = report.paintedFeatures.refuses() ? features.layer : map;
    std::cerr << "tilewerk: " << culprit << ": " << refusalText(report, Front::commandLine) << "\n";
}
