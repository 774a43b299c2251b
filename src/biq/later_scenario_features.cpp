#include "biq/later_scenario_features.h"
#include "biq/later_scenario_encoder.h"

std::optional<MapFeatures> scenarioFeatures(const LaterMap& repaired, const LaterScenarioOptions& options,
                                            int32_t worldSize, LaterScenarioReport& report) {
    MapFeatures features;
    if (options.paintedFeatures) {
        PaintedFeaturesRules rules;
        rules.xWrap = options.xWrap;
        rules.repair = options.repairFeatures;
        rules.layRivers = options.rivers == LaterScenarioOptions::Rivers::painted;
        rules.civs = worldSizes[worldSize].civs;
        rules.civDistance = worldSizes[worldSize].distanceBetweenCivs;
        PaintedFeaturesResult placed = placePaintedFeatures(*options.paintedFeatures, repaired, rules);
        report.paintedFeatures = std::move(placed.report);
        if (report.paintedFeatures.refuses()) {
            report.refusal = misplacedItemsRefusal(report.paintedFeatures, repaired);
            return std::nullopt;
        }
        features = std::move(placed.features);
    }
    report.features = countFeatures(features);
    return features;
}

FeatureCounts countFeatures(const MapFeatures& features) {
    FeatureCounts counts;
    for (int32_t r : features.resources) counts.resources += r != noResource;
    counts.starts = features.starts.size();
    for (uint32_t o : features.overlays) {
        counts.goodyHuts += (o & overlayGoodyHut) != 0;
        counts.barbarianCamps += (o & overlayBarbarianCamp) != 0;
    }
    for (uint8_t r : features.rivers) counts.riverTiles += r != 0;
    return counts;
}
