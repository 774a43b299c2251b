#include "features/feature_placement.h"
#include <algorithm>
#include "features/automatic_rivers.h"
#include "features/bonus_grassland.h"
#include "features/hut_placement.h"
#include "biq/world_sizes.h"
#include "features/resource_placement.h"
#include "map/terrain.h"
#include "features/river_layout.h"
#include "features/start_placement.h"

namespace {

std::string startsText(int64_t n) { return std::to_string(n) + (n == 1 ? " start location" : " start locations"); }

// The tiles no automatic start may take: those of a painted item (a resource, a hut, a camp).
std::vector<bool> closedToStarts(const MapFeatures& features, size_t tiles) {
    std::vector<bool> closed(tiles, false);
    for (size_t i = 0; i < features.resources.size() && i < tiles; ++i) closed[i] = features.resources[i] != noResource;
    for (size_t i = 0; i < features.overlays.size() && i < tiles; ++i) closed[i] = closed[i] || features.overlays[i] != 0;
    return closed;
}

std::vector<size_t> automaticStarts(const StartGround& startGround, const FeatureGround& ground, const WorldSize& world,
                                    const FeatureChoices& choices, const MapFeatures& painted,
                                    FeaturePlacementReport& report) {
    const LastMap& map = ground.map;
    report.startsWanted = choices.startCount.value_or(world.civs);
    if (report.startsWanted < world.civs) {
        report.warnings.push_back(startsText(report.startsWanted) + " asked for, fewer than the " +
                                  std::to_string(world.civs) + " civilisations of a " + world.name + " world");
    }
    const int64_t land = cityLandTiles(map.codes);
    int64_t count = report.startsWanted;
    // An explicit number is placed wherever the city land has that many tiles, however close;
    // the world size's number needs room for each start's city.
    const int64_t room = choices.startCount ? land : land / landPerStart;
    if (room < count) {
        count = land == 0 ? 0 : std::max<int64_t>(1, room);
        report.warnings.push_back("the map has " + std::to_string(land) +
                                  " tiles of land where a city may stand, room for " + startsText(count) +
                                  (choices.startCount ? std::string()
                                                      : " (" + std::to_string(landPerStart) + " tiles each)") +
                                  ": placed " + std::to_string(count) + " of " + std::to_string(report.startsWanted));
    }
    const StartChoice choice =
        placeStarts(startGround, ground.continentOfTile, closedToStarts(painted, map.tileCount()), int32_t(count),
                    world.distanceBetweenCivs, ground.seed);
    if (choice.closest >= 0 && choice.closest < world.distanceBetweenCivs) {
        report.warnings.push_back("the closest two start locations are " + std::to_string(choice.closest) +
                                  " apart, less than the " + std::to_string(world.distanceBetweenCivs) + " of a " +
                                  world.name + " world: the land allows no more");
    }
    return choice.tiles;
}

// The smallest distance between two of the starts; -1 for fewer than two.
int32_t closestOf(const TileGrid& grid, const std::vector<size_t>& starts) {
    int32_t closest = -1;
    for (size_t a = 0; a < starts.size(); ++a)
        for (size_t b = a + 1; b < starts.size(); ++b) {
            const int32_t d = grid.distance(starts[a], starts[b]);
            if (closest < 0 || d < closest) closest = d;
        }
    return closest;
}

// The painted starts in tile order, each once; how few or close they are is judged where the
// layer is fitted to the map (painted_features.h), which names their pixels.
std::vector<size_t> paintedStarts(const MapFeatures& painted, FeaturePlacementReport& report) {
    std::vector<size_t> starts;
    for (const StartLocation& s : painted.starts) starts.push_back(s.tile);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    report.startsWanted = int32_t(starts.size());
    return starts;
}

// Rivers drawn from the hills to the sea, laid by both rules of river_layout.h; empty when
// none could be drawn. A flood plain counts as served where its river byte is not 0.
std::vector<uint8_t> automaticRivers(const FeatureGround& ground, const TileGrid& grid, FeaturePlacementReport& report) {
    const AutomaticRivers drawn = drawAutomaticRivers(ground.map, ground.xWrap, ground.continentOfTile, ground.seed);
    report.riversDrawn = int64_t(drawn.rivers);
    std::vector<bool> land(ground.map.tileCount());
    bool anyLand = false;
    for (size_t tile = 0; tile < land.size(); ++tile) {
        land[tile] = isLandBase(baseTerrainOf(ground.map.codes[tile]));
        anyLand = anyLand || land[tile];
    }
    if (drawn.sources == 0) {
        if (anyLand)
            report.warnings.push_back("no river drawn: no tile beside hills, mountains or volcano lies where a river "
                                      "from it can reach water");
        return {};
    }
    LaidRivers laid = layRivers(drawn.edgeBits, land, grid);
    for (size_t tile = 0; tile < land.size(); ++tile)
        report.floodPlainsWithoutRiver += terrainOf(ground.map.codes[tile]) == Terrain::floodPlain && laid.bytes[tile] == 0;
    if (laid.edges == 0) return {};
    return std::move(laid.bytes);
}

// What a painted layer holds beside the kinds placed one by one: barbarian camps and bonus
// bits, and its huts when they are chosen painted.
MapFeatures paintedExtras(const MapFeatures* painted, const FeatureChoices& choices, size_t tiles) {
    MapFeatures features;
    if (!painted) return features;
    features.bonuses = painted->bonuses;
    if (!painted->overlays.empty()) {
        const uint32_t keep = choices.huts == FeatureSource::painted ? ~0u : overlayBarbarianCamp;
        features.overlays.assign(tiles, 0);
        for (size_t i = 0; i < tiles; ++i) features.overlays[i] = painted->overlays[i] & keep;
    }
    return features;
}

// The tiles no resource may take: the starts, those with a hut or a camp, bonus grassland.
std::vector<bool> closedToResources(const MapFeatures& features, const std::vector<size_t>& starts, size_t tiles) {
    std::vector<bool> closed(tiles, false);
    for (size_t s : starts) closed[s] = true;
    for (size_t i = 0; i < features.overlays.size(); ++i) closed[i] = closed[i] || features.overlays[i] != 0;
    for (size_t i = 0; i < features.bonuses.size(); ++i) closed[i] = closed[i] || (features.bonuses[i] & bonusGrassland);
    return closed;
}

// Bonus grassland unless the features come from a scenario: its bits (taken with its other
// features, bonuses not empty) are its author's choice, kept as they are, even where there are
// none; a features bitmap has no colours for them. Placed last, on tiles left without any
// other feature.
void addBonusGrassland(MapFeatures& features, const std::vector<uint8_t>& codes, uint32_t seed) {
    if (!features.bonuses.empty()) return;
    const size_t tiles = codes.size();
    std::vector<bool> closed(tiles, false);
    for (size_t i = 0; i < features.resources.size() && i < tiles; ++i) closed[i] = features.resources[i] != noResource;
    for (size_t i = 0; i < features.overlays.size() && i < tiles; ++i) closed[i] = closed[i] || features.overlays[i] != 0;
    for (const StartLocation& s : features.starts)
        if (s.tile < tiles) closed[s.tile] = true;
    const std::vector<size_t> chosen = placeBonusGrassland(codes, closed, seed);
    if (chosen.empty()) return;
    features.bonuses.resize(tiles, 0);
    for (size_t tile : chosen) features.bonuses[tile] |= bonusGrassland;
}

}  // namespace

FeatureChoices everyKindPainted() {
    FeatureChoices choices;
    choices.resources = choices.starts = choices.huts = choices.rivers = FeatureSource::painted;
    return choices;
}

MapFeatures placeMapFeatures(const FeatureGround& ground, const FeatureChoices& choices, const MapFeatures* painted,
                             FeaturePlacementReport& report) {
    const LastMap& map = ground.map;
    const uint32_t seed = ground.seed;
    const TileGrid grid(map.width, map.height, ground.xWrap);
    const WorldSize& world = worldSizes[ground.worldSize];
    const size_t tiles = map.tileCount();
    MapFeatures features = paintedExtras(painted, choices, tiles);
    if (choices.rivers == FeatureSource::painted && painted) features.rivers = painted->rivers;
    if (choices.rivers == FeatureSource::automatic) features.rivers = automaticRivers(ground, grid, report);

    // The painted items an automatic start keeps off: those of the kinds taken as painted.
    MapFeatures kept = features;
    if (painted && choices.resources == FeatureSource::painted) kept.resources = painted->resources;
    // One ground for the starts and the scores: its lakes are worth finding once.
    const StartGround startGround(grid, map.codes, features.rivers, features.bonuses);
    std::vector<size_t> starts;
    if (choices.starts == FeatureSource::automatic) {
        starts = automaticStarts(startGround, ground, world, choices, kept, report);
    } else if (choices.starts == FeatureSource::painted && painted) {
        starts = paintedStarts(*painted, report);
    } else {
        report.warnings.push_back("no start locations written: what the game does with a map without them is not known");
    }
    report.startsPlaced = int32_t(starts.size());
    report.closestStarts = closestOf(grid, starts);
    for (size_t s : starts) features.starts.push_back({s});

    const std::vector<bool> closed = closedToResources(features, starts, tiles);
    if (choices.resources == FeatureSource::automatic) {
        const int32_t civilisations = starts.empty() ? world.civs : int32_t(starts.size());
        features.resources = placeResources({grid, map.codes, closed, starts, ground.continentOfTile}, civilisations, seed);
        // Bonus grassland comes last, unless the painted layer brings its own bits.
        balanceStarts(startGround, features.resources, starts, closed, features.bonuses.empty());
    } else if (choices.resources == FeatureSource::painted && painted) {
        features.resources = painted->resources;
    }

    if (choices.huts == FeatureSource::automatic) {
        std::vector<bool> taken(tiles, false);
        for (size_t i = 0; i < features.overlays.size(); ++i) taken[i] = features.overlays[i] != 0;
        const std::vector<size_t> huts = placeHuts(grid, map.codes, features.resources, starts, taken, seed);
        if (!huts.empty()) features.overlays.resize(tiles, 0);
        for (size_t h : huts) features.overlays[h] |= overlayGoodyHut;
    }
    addBonusGrassland(features, map.codes, seed);
    report.scores = scoreStarts(startGround.withBonuses(features.bonuses), features.resources, starts);
    if (starts.size() >= 2 && !report.scores.fair()) {
        report.warnings.push_back("the weakest start location scores " + std::to_string(report.scores.weakest) +
                                  ", less than 0." + std::to_string(fairSharePercent) +
                                  " times the strongest's " + std::to_string(report.scores.strongest));
    }

    for (int32_t r : features.resources) report.resources += r >= 0;
    for (uint8_t r : features.rivers) report.riverTiles += r != 0;
    for (uint32_t o : features.overlays) {
        report.huts += (o & overlayGoodyHut) != 0;
        report.camps += (o & overlayBarbarianCamp) != 0;
    }
    return features;
}
