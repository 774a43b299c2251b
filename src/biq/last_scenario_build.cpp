/*
 * Turns a map, given as codes or sampled from a painted surface, into scenario bytes or a refusal
 * with its reason. Both entry points check the size first, then hand the map to one shared routine
 * that checks the options, repairs the terrain in place and derives everything else from the
 * repaired codes. A single seed drives the terrain art and the features and is written into the
 * file, so equal input gives equal bytes. Running out of memory also becomes a refusal.
 */
#include "biq/last_scenario_build.h"
#include <new>
#include "biq/continents.h"
#include "report/feature_counts_text.h"
#include "biq/graphics_choosers.h"
#include "biq/last_scenario_encoder.h"
#include "biq/world_sizes.h"
#include "features/last_scenario_features.h"
#include "biq/last_terrain_codes.h"
#include "biq/map_repairs.h"
#include "biq/symmetric_map.h"

namespace {

std::vector<uint8_t> basesOf(const LastMap& map) {
    std::vector<uint8_t> bases(map.tileCount());
    for (size_t i = 0; i < bases.size(); ++i) bases[i] = baseNibbleOf(map.codes[i]);
    return bases;
}

// Each early return leaves bytes, map and features empty and hands back the report as filled so
// far. The report comes in as a parameter because the painted path has already put its pixel
// counts there.
LastScenarioBuild build(LastMap map, const LastEditionOptions& options, LastScenarioReport report) {
    LastScenarioBuild result;
    report.width = map.width;
    report.height = map.height;
    // The encoder indexes its table of world sizes with this number, so a value outside the table
    // must stop here.
    if (options.worldSize && !isWorldSize(options.worldSize)) {
        report.refusal = "the world size must be 0 (tiny) to 4 (huge), not " + std::to_string(*options.worldSize);
        result.report = std::move(report);
        return result;
    }
    const std::optional<MirrorAxis> axis = options.features.symmetry;
    if (axis) {
        if (auto problem = mirrorSizeProblem(*axis, map.width, map.height)) {
            report.refusal = std::string("the map cannot be symmetric by ") + mirrorAxisName(*axis) + ": " + *problem;
            result.report = std::move(report);
            return result;
        }
    }
    const std::optional<MirrorPlan> plan =
        axis ? std::optional<MirrorPlan>(planMirror(map.grid(options.xWrap), *axis)) : std::nullopt;
    // Symmetry is tested on the map as given, before any repair, and the plan is then passed on so
    // that repairs follow the same mirror.
    if (plan) {
        if (auto asymmetry = asymmetryOf(map, *plan)) {
            report.refusal = std::string("the map is not symmetric by ") + mirrorAxisName(*axis) + ": " + *asymmetry;
            result.report = std::move(report);
            return result;
        }
    }
    report.repairs = plan ? repairSymmetricMap(map, options.xWrap, *plan) : repairLastMap(map, options.xWrap);
    // The repairs are made even under strict, so the refusal can count them and the report still
    // lists them.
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
    WorldSettings world;
    world.worldSize = options.worldSize.value_or(nearestWorldSize(map.width, map.height));
    world.xWrap = options.xWrap;
    world.polarIce = options.polarIce;
    // Without a given seed, the size and the repaired codes are hashed, so this must follow the
    // repairs.
    world.seed = options.seed.value_or(seedOfMap(map));
    SeededGraphicsChooser chooser(world.seed);
    const std::vector<TileGraphics> graphics = computeTerrainGraphics(bases, map.width, map.height, options.xWrap, chooser);
    const FeatureGround ground{map, options.xWrap, continents.numberOfTile, world.worldSize, world.seed};
    std::optional<MapFeatures> features = scenarioFeatures(ground, options, report);
    // No reason is set here: scenarioFeatures has the report to put it in.
    if (!features) {
        result.report = std::move(report);
        return result;
    }
    // The features move into the result first, and the encoder reads them from there; the map
    // moves only after the encoder has used it.
    result.features = std::move(*features);
    result.bytes = encodeLastScenario(map, graphics, continents, world, result.features);
    report.worldSize = world.worldSize;
    report.seed = world.seed;
    report.continents = int32_t(continents.bodies.size());
    report.landBodies = continents.landBodies;
    result.report = std::move(report);
    result.map = std::move(map);
    return result;
}

// Starts a fresh report, so after a memory failure the pixel counts and repairs gathered until
// then are not carried over.
LastScenarioBuild refused(int32_t width, int32_t height, std::string why) {
    LastScenarioBuild result;
    result.report.width = width;
    result.report.height = height;
    result.report.refusal = std::move(why);
    return result;
}

}  // namespace

LastScenarioBuild buildLastScenario(LastMap map, const LastEditionOptions& options) {
    // Copied because the handler below still needs the size once the map has been moved away.
    const int32_t width = map.width, height = map.height;
    if (auto problem = lastMapSizeProblem(width, height)) return refused(width, height, *problem);
    // One code per tile, as the later steps index by tile: 16x16 needs 128. The width is known to
    // be even by now, so halving it is exact.
    if (map.codes.size() != size_t(width / 2) * size_t(height))
        return refused(width, height, "the map's terrain does not fill its size");
    try {
        return build(std::move(map), options, {});
    } catch (const std::bad_alloc&) {
        return refused(width, height, "not enough memory to build the scenario");
    }
}

LastScenarioBuild buildLastScenario(const Surface& terrain, const LastEditionOptions& options) {
    if (auto problem = lastMapSizeProblem(terrain.width, terrain.height))
        return refused(terrain.width, terrain.height, *problem);
    try {
        SampledLastMap sampled = sampleLastMap(terrain);
        LastScenarioReport report;
        report.unmatchedPixels = sampled.unmatchedPixels;
        // One pixel is counted per tile, read before the map is moved into the build.
        report.sampledPixels = int64_t(sampled.map.tileCount());
        return build(std::move(sampled.map), options, std::move(report));
    } catch (const std::bad_alloc&) {
        return refused(terrain.width, terrain.height, "not enough memory to build the scenario");
    }
}
