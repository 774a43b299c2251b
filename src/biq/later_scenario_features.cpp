/*
 * Gathers what a scenario carries beside its terrain and records it in the report. The painted
 * layer is placed first, since it alone can refuse the map here; automatic rivers then replace the
 * river list, and the counts come last so that they describe the final features.
 */
#include "biq/later_scenario_features.h"
#include "biq/automatic_rivers.h"
#include "biq/later_scenario_encoder.h"
#include "biq/river_layout.h"
#include "map/tile_grid.h"

namespace {

std::vector<uint8_t> drawnRivers(const LaterMap& map, const LaterScenarioOptions& options, LaterScenarioReport& report) {
    const AutomaticRivers drawn = drawAutomaticRivers(map, options.xWrap, options.seed.value_or(seedOfMap(map)));
    report.riversDrawn = drawn.rivers;
    report.floodPlainsWithoutRiver = drawn.floodPlainsWithoutRiver;
    std::vector<bool> land(map.tileCount());
    // The low nibble decides: forest over grassland, 0x72, has base 2 and is land, while coast,
    // 0xBB, has base 11 and is not.
    for (size_t tile = 0; tile < land.size(); ++tile) land[tile] = isLandBase(baseOf(map.codes[tile]));
    LaidRivers laid = layRivers(drawn.edgeBits, land, TileGrid(map.width, map.height, options.xWrap));
    // An empty list stands for no rivers; the encoder then leaves each river byte at 0.
    if (laid.edges == 0) return {};
    return std::move(laid.bytes);
}

}  // namespace

std::optional<MapFeatures> scenarioFeatures(const LaterMap& repaired, const LaterScenarioOptions& options,
                                            int32_t worldSize, LaterScenarioReport& report) {
    MapFeatures features;
    if (options.paintedFeatures) {
        PaintedFeaturesRules rules;
        rules.xWrap = options.xWrap;
        rules.repair = options.repairFeatures;
        rules.layRivers = options.rivers == LaterScenarioOptions::Rivers::painted;
        // worldSize indexes a table of five, so it must already be resolved to 0-4.
        rules.civs = worldSizes[worldSize].civs;
        rules.civDistance = worldSizes[worldSize].distanceBetweenCivs;
        PaintedFeaturesResult placed = placePaintedFeatures(*options.paintedFeatures, repaired, rules);
        report.paintedFeatures = std::move(placed.report);
        if (report.paintedFeatures.refuses()) {
            report.refusal = misplacedItemsRefusal(report.paintedFeatures, repaired);
            // Leaves before rivers are drawn or features counted, so those parts of the report
            // stay as they were.
            return std::nullopt;
        }
        features = std::move(placed.features);
    }
    if (options.rivers == LaterScenarioOptions::Rivers::automatic) features.rivers = drawnRivers(repaired, options, report);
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
    // Counts tiles, not edges: a river byte with several bits set adds one.
    for (uint8_t r : features.rivers) counts.riverTiles += r != 0;
    return counts;
}
