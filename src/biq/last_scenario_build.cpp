#include "biq/last_scenario_build.h"
#include <new>
#include "biq/continents.h"
#include "report/feature_counts_text.h"
#include "biq/graphics_choosers.h"
#include "biq/last_scenario_encoder.h"
#include "features/last_scenario_features.h"
#include "biq/last_terrain_codes.h"
#include "biq/map_repairs.h"

namespace {

std::vector<uint8_t> basesOf(const LaterMap& map) {
    std::vector<uint8_t> bases(map.tileCount());
    for (size_t i = 0; i < bases.size(); ++i) bases[i] = baseNibbleOf(map.codes[i]);
    return bases;
}

LaterScenarioBuild build(LaterMap map, const LaterScenarioOptions& options, LaterScenarioReport report) {
    LaterScenarioBuild result;
    report.width = map.width;
    report.height = map.height;
    if (options.worldSize && !isWorldSize(options.worldSize)) {
        report.refusal = "the world size must be 0 (tiny) to 4 (huge), not " + std::to_string(*options.worldSize);
        result.report = std::move(report);
        return result;
    }
    report.repairs = repairLaterMap(map, options.xWrap);
    if (options.strict && !report.repairs.empty()) {
        report.refusal = "the map has " + counted(report.repairs.repairs.size(), "tile", "tiles") +
                         " at junctions the game cannot draw";
        report.cure = RefusalCure::withoutStrict;
        result.report = std::move(report);
        return result;
    }
    if (auto problem = featureOptionsProblem(options, map.tileCount())) {
        report.refusal = *problem;
        result.report = std::move(report);
        return result;
    }
    const std::vector<uint8_t> bases = basesOf(map);
    const Continents continents = findContinents(bases, map.width, map.height, options.xWrap);
    LaterScenarioLayout layout;
    layout.worldSize = options.worldSize.value_or(nearestWorldSize(map.width, map.height));
    layout.xWrap = options.xWrap;
    layout.polarIce = options.polarIce;
    layout.seed = options.seed.value_or(seedOfMap(map));
    SeededGraphicsChooser chooser(layout.seed);
    const std::vector<TileGraphics> graphics = computeTerrainGraphics(bases, map.width, map.height, options.xWrap, chooser);
    const FeatureGround ground{map, options.xWrap, continents.numberOfTile, layout.worldSize, layout.seed};
    std::optional<MapFeatures> features = scenarioFeatures(ground, options, report);
    if (!features) {
        result.report = std::move(report);
        return result;
    }
    result.features = std::move(*features);
    result.bytes = encodeLaterScenario(map, graphics, continents, layout, result.features);
    report.worldSize = layout.worldSize;
    report.seed = layout.seed;
    report.continents = int32_t(continents.bodies.size());
    report.landBodies = continents.landBodies;
    result.report = std::move(report);
    result.map = std::move(map);
    return result;
}

LaterScenarioBuild refused(int32_t width, int32_t height, std::string why) {
    LaterScenarioBuild result;
    result.report.width = width;
    result.report.height = height;
    result.report.refusal = std::move(why);
    return result;
}

}  // namespace

LaterScenarioBuild buildLaterScenario(LaterMap map, const LaterScenarioOptions& options) {
    const int32_t width = map.width, height = map.height;
    if (auto problem = laterMapSizeProblem(width, height)) return refused(width, height, *problem);
    if (map.codes.size() != size_t(width / 2) * size_t(height))
        return refused(width, height, "the map's terrain does not fill its size");
    try {
        return build(std::move(map), options, {});
    } catch (const std::bad_alloc&) {
        return refused(width, height, "not enough memory to build the scenario");
    }
}

LaterScenarioBuild buildLaterScenario(const Surface& terrain, const LaterScenarioOptions& options) {
    if (auto problem = laterMapSizeProblem(terrain.width, terrain.height))
        return refused(terrain.width, terrain.height, *problem);
    try {
        SampledLaterMap sampled = sampleLaterMap(terrain);
        LaterScenarioReport report;
        report.unmatchedPixels = sampled.unmatchedPixels;
        report.sampledPixels = int64_t(sampled.map.tileCount());
        return build(std::move(sampled.map), options, std::move(report));
    } catch (const std::bad_alloc&) {
        return refused(terrain.width, terrain.height, "not enough memory to build the scenario");
    }
}
