#include "features/last_scenario_features.h"
#include "biq/world_sizes.h"
#include "features/painted_features.h"

namespace {

const char* kindName(int kind) {
    static const char* const names[] = {"resources", "start locations", "goody huts", "rivers"};
    return names[kind];
}

// Of the painted layer, what the choices take from it: the kinds chosen painted, and the
// barbarian camps, which nothing else places. Items of the other kinds are not fitted to the
// map, so that a layer's resources on the wrong terrain do not refuse a map whose resources
// are placed automatically.
MapFeatures chosenOfLayer(const MapFeatures& layer, const FeatureChoices& choices) {
    MapFeatures chosen;
    chosen.resourceTypes = layer.resourceTypes;
    if (choices.resources == FeatureSource::painted) chosen.resources = layer.resources;
    if (choices.starts == FeatureSource::painted) chosen.starts = layer.starts;
    if (choices.rivers == FeatureSource::painted) chosen.rivers = layer.rivers;
    chosen.bonuses = layer.bonuses;
    const uint32_t keep = overlayBarbarianCamp | (choices.huts == FeatureSource::painted ? overlayGoodyHut : 0u);
    for (uint32_t o : layer.overlays) chosen.overlays.push_back(o & keep);
    return chosen;
}

// A source scenario's bonus grassland on this map: its bit where the tile's base is still
// grassland (the game's editor leaves it under forest or hills drawn over grassland too, and
// the game shows it again where they are cleared), and nothing else of its bits: starts are
// placed anew.
std::vector<uint32_t> sourceBonusGrassland(const std::vector<uint32_t>& bonuses, const std::vector<uint8_t>& codes) {
    constexpr uint8_t grasslandBase = 0x02;
    std::vector<uint32_t> kept(bonuses.size(), 0);
    for (size_t i = 0; i < kept.size(); ++i)
        if ((codes[i] & 0x0F) == grasslandBase) kept[i] = bonuses[i] & bonusGrassland;
    return kept;
}

}  // namespace

std::optional<std::string> featureOptionsProblem(const LastEditionOptions& options, size_t tiles) {
    if (options.terrainOnly) return std::nullopt;
    const FeatureChoices& c = options.features;
    if (c.startCount && (*c.startCount < 1 || *c.startCount > mostStartLocations))
        return "the number of start locations must be 1 to " + std::to_string(mostStartLocations) + ", not " +
               std::to_string(*c.startCount);
    const FeatureSource sources[] = {c.resources, c.starts, c.huts, c.rivers};
    for (int kind = 0; kind < 4; ++kind)
        if (sources[kind] == FeatureSource::painted && !options.painted)
            return std::string("painted ") + kindName(kind) + " need a painted features layer";
    if (!options.painted) return std::nullopt;
    const MapFeatures& p = *options.painted;
    for (size_t size : {p.resources.size(), p.rivers.size(), p.overlays.size(), p.bonuses.size()})
        if (size != 0 && size != tiles) return std::string("the painted features do not fit the map's size");
    for (const StartLocation& s : p.starts)
        if (s.tile >= tiles) return std::string("a painted start location lies outside the map");
    return std::nullopt;
}

std::optional<MapFeatures> scenarioFeatures(const FeatureGround& ground, const LastEditionOptions& options,
                                            LastScenarioReport& report) {
    if (options.terrainOnly) return MapFeatures{};
    std::optional<MapFeatures> fitted;
    if (options.painted) {
        PaintedFeaturesRules rules;
        rules.xWrap = ground.xWrap;
        rules.repair = options.repairFeatures;
        rules.layRivers = options.features.rivers == FeatureSource::painted;
        rules.civs = worldSizes[ground.worldSize].civs;
        rules.civDistance = worldSizes[ground.worldSize].distanceBetweenCivs;
        PaintedFeaturesResult placed = placePaintedFeatures(chosenOfLayer(*options.painted, options.features), ground.map, rules);
        report.paintedFeatures = std::move(placed.report);
        if (report.paintedFeatures.refuses()) {
            report.refusal = paintedFeaturesRefusal(report.paintedFeatures, ground.map);
            // Moving items cannot help a layer with too many starts painted.
            report.cure = report.paintedFeatures.tooManyStarts() ? RefusalCure::none : RefusalCure::repairFeatures;
            return std::nullopt;
        }
        fitted = std::move(placed.features);
    }
    if (options.sourceBonuses.size() == ground.map.tileCount() && !(fitted && !fitted->bonuses.empty())) {
        if (!fitted) fitted = MapFeatures{};
        fitted->bonuses = sourceBonusGrassland(options.sourceBonuses, ground.map.codes);
    }
    return placeMapFeatures(ground, options.features, fitted ? &*fitted : nullptr, report.features);
}
