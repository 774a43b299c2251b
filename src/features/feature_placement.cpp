#include "features/feature_placement.h"
#include <algorithm>
#include "features/automatic_rivers.h"
#include "biq/continents.h"
#include "features/bonus_grassland.h"
#include "features/hut_placement.h"
#include "biq/world_sizes.h"
#include "features/resource_placement.h"
#include "map/terrain.h"
#include "features/river_layout.h"
#include "features/start_placement.h"
#include "features/mirrored_features.h"
#include "features/symmetric_parts.h"

namespace {

std::string startsText(int64_t n) { return std::to_string(n) + (n == 1 ? " start location" : " start locations"); }

// The tiles no automatic start may take: those of a painted item (a resource, a hut, a camp).
std::vector<bool> closedToStarts(const MapFeatures& features, size_t tiles) {
    std::vector<bool> closed(tiles, false);
    for (size_t i = 0; i < features.resources.size() && i < tiles; ++i) closed[i] = features.resources[i] != noResource;
    for (size_t i = 0; i < features.overlays.size() && i < tiles; ++i) closed[i] = closed[i] || features.overlays[i] != 0;
    return closed;
}

// Either of two per-tile masks (an empty one closes nothing).
std::vector<bool> eitherOf(std::vector<bool> a, const std::vector<bool>& b) {
    if (a.empty()) return b;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) a[i] = a[i] || b[i];
    return a;
}

// A symmetric map's starts come in sets of one per part: the count, rounded down to a multiple
// of the parts, as the number to place on the source part.
int64_t startsPerPart(int64_t count, const MirrorPlan& plan, FeaturePlacementReport& report) {
    const int64_t parts = partsOf(plan);
    if (count % parts != 0) {
        report.warnings.push_back(startsText(count) + " rounded down to " + std::to_string(count - count % parts) +
                                  ", a multiple of the " + std::to_string(parts) + " parts of a map symmetric by " +
                                  mirrorAxisName(plan.axis));
    }
    return count / parts;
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

// Placed on the source part alone when plan is given, then with their images.
std::vector<size_t> automaticStarts(const StartGround& startGround, const TileGrid& grid, const FeatureGround& ground,
                                    const WorldSize& world, const FeatureChoices& choices, const MapFeatures& painted,
                                    const MirrorPlan* plan,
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
    std::vector<bool> closed = closedToStarts(painted, map.tileCount());
    if (plan) {
        count = startsPerPart(count, *plan, report);
        closed = eitherOf(eitherOf(std::move(closed), outsideSourceParts(*plan)),
                          nearOwnImages(*plan, world.distanceBetweenCivs));
    }
    const StartChoice choice = placeStarts(startGround, ground.continentOfTile, closed, int32_t(count),
                                           world.distanceBetweenCivs, ground.seed);
    const std::vector<size_t> starts = plan ? withImages(*plan, choice.tiles) : choice.tiles;
    // Across an axis a start keeps its distance from its own image, but a half turn can bring
    // another start's image nearer.
    const int32_t closest = plan ? closestOf(grid, starts) : choice.closest;
    if (closest >= 0 && closest < world.distanceBetweenCivs) {
        report.warnings.push_back("the closest two start locations are " + std::to_string(closest) +
                                  " apart, less than the " + std::to_string(world.distanceBetweenCivs) + " of a " +
                                  world.name + " world: the land allows no more");
    }
    return starts;
}

// The painted starts in tile order, each once; how few or close they are is judged where the
// layer is fitted to the map (painted_features.h), which names their pixels.
// With a plan, those of the source part off the axes, and their images.
std::vector<size_t> paintedStarts(const MapFeatures& painted, const MirrorPlan* plan, FeaturePlacementReport& report) {
    std::vector<size_t> starts;
    const std::vector<bool> outside = plan ? outsideSourceParts(*plan) : std::vector<bool>{};
    for (const StartLocation& s : painted.starts)
        if (outside.empty() || (s.tile < outside.size() && !outside[s.tile])) starts.push_back(s.tile);
    if (plan) starts = withImages(*plan, starts);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    report.startsWanted = int32_t(starts.size());
    return starts;
}

// A flood plain counts as served where its river byte is not 0.
int64_t floodPlainsWithoutRiver(const std::vector<uint8_t>& codes, const std::vector<uint8_t>& rivers) {
    int64_t n = 0;
    for (size_t tile = 0; tile < codes.size(); ++tile)
        n += terrainOf(codes[tile]) == Terrain::floodPlain && (tile >= rivers.size() || rivers[tile] == 0);
    return n;
}

// Rivers drawn from the hills to the sea, laid by both rules of river_layout.h; empty when
// none could be drawn. blocked: the tiles neither land nor water to them (automatic_rivers.h).
std::vector<uint8_t> automaticRivers(const FeatureGround& ground, const TileGrid& grid, FeaturePlacementReport& report,
                                     const std::vector<bool>& blocked = {}) {
    const AutomaticRivers drawn =
        drawAutomaticRivers(ground.map, ground.xWrap, ground.continentOfTile, ground.seed, blocked);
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
    report.floodPlainsWithoutRiver = floodPlainsWithoutRiver(ground.map.codes, laid.bytes);
    if (laid.edges == 0) return {};
    return std::move(laid.bytes);
}

// The ground of the source part alone: the other tiles ocean, so that each landmass's share
// in the part gets its rivers, which run to the sea or to the axis, where their images meet
// them.
struct SourcePartGround {
    LastMap map;
    std::vector<int32_t> continentOfTile;
};
// The terrain codes with the tiles outside the source part made ocean: what the steps that
// count the land (a share of huts, of bonus grassland) place on, so that the mirrored parts
// together hold the whole map's share, not one share each.
std::vector<uint8_t> oceanOutside(std::vector<uint8_t> codes, const std::vector<bool>& outside) {
    const uint8_t ocean = gameCodeOf(Terrain::ocean);
    for (size_t tile = 0; tile < outside.size() && tile < codes.size(); ++tile)
        if (outside[tile]) codes[tile] = ocean;
    return codes;
}

SourcePartGround sourcePartGround(const FeatureGround& ground, const std::vector<bool>& outside) {
    SourcePartGround part{ground.map, {}};
    part.map.codes = oceanOutside(std::move(part.map.codes), outside);
    std::vector<uint8_t> bases(part.map.tileCount());
    for (size_t tile = 0; tile < bases.size(); ++tile) bases[tile] = baseNibbleOf(part.map.codes[tile]);
    part.continentOfTile = findContinents(bases, part.map.width, part.map.height, ground.xWrap).numberOfTile;
    return part;
}

std::vector<uint8_t> mirroredRivers(const std::vector<uint8_t>& rivers, const MirrorPlan& plan) {
    MapFeatures only;
    only.rivers = rivers;
    std::vector<uint8_t> whole = mirroredFeatures(only, plan).rivers;
    setRiverCorners(whole, plan.grid);
    return whole;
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
void addBonusGrassland(MapFeatures& features, const std::vector<uint8_t>& codes, const std::vector<bool>& outside,
                       uint32_t seed) {
    if (!features.bonuses.empty()) return;
    const size_t tiles = codes.size();
    std::vector<bool> closed = outside.empty() ? std::vector<bool>(tiles, false) : outside;
    for (size_t i = 0; i < features.resources.size() && i < tiles; ++i)
        closed[i] = closed[i] || features.resources[i] != noResource;
    for (size_t i = 0; i < features.overlays.size() && i < tiles; ++i) closed[i] = closed[i] || features.overlays[i] != 0;
    for (const StartLocation& s : features.starts)
        if (s.tile < tiles) closed[s.tile] = true;
    const std::vector<size_t> chosen =
        placeBonusGrassland(outside.empty() ? codes : oceanOutside(codes, outside), closed, seed);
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
    // Symmetric placement: every step below places on the source part, off the tiles outside.
    const std::optional<MirrorPlan> plan =
        choices.symmetry ? std::optional<MirrorPlan>(planMirror(grid, *choices.symmetry)) : std::nullopt;
    const std::vector<bool> outside = plan ? outsideSourceParts(*plan) : std::vector<bool>{};
    if (choices.rivers == FeatureSource::painted && painted) features.rivers = painted->rivers;
    if (choices.rivers == FeatureSource::automatic && !plan) features.rivers = automaticRivers(ground, grid, report);
    if (choices.rivers == FeatureSource::automatic && plan) {
        const SourcePartGround part = sourcePartGround(ground, outside);
        const FeatureGround partGround{part.map, ground.xWrap, part.continentOfTile, ground.worldSize, seed};
        // The land of the other parts is neither land nor water to the part's rivers: a river
        // that ended at the axis would meet its own image there and have no mouth.
        std::vector<bool> blocked(tiles, false);
        for (size_t tile = 0; tile < tiles; ++tile) blocked[tile] = outside[tile] && isLandBase(baseTerrainOf(map.codes[tile]));
        features.rivers = mirroredRivers(automaticRivers(partGround, grid, report, blocked), *plan);
        // Counted again on the whole map: the part's ground holds only the part's.
        if (report.floodPlainsWithoutRiver > 0)
            report.floodPlainsWithoutRiver = floodPlainsWithoutRiver(map.codes, features.rivers);
    }
    if (plan && choices.rivers == FeatureSource::painted) features.rivers = mirroredRivers(features.rivers, *plan);

    // The painted items an automatic start keeps off: those of the kinds taken as painted.
    MapFeatures kept = features;
    if (painted && choices.resources == FeatureSource::painted) kept.resources = painted->resources;
    // One ground for the starts and the scores: its lakes are worth finding once.
    const StartGround startGround(grid, map.codes, features.rivers, features.bonuses);
    std::vector<size_t> starts;
    if (choices.starts == FeatureSource::automatic) {
        starts = automaticStarts(startGround, grid, ground, world, choices, kept, plan ? &*plan : nullptr, report);
    } else if (choices.starts == FeatureSource::painted && painted) {
        starts = paintedStarts(*painted, plan ? &*plan : nullptr, report);
    } else {
        report.warnings.push_back("no start locations written: what the game does with a map without them is not known");
    }
    report.startsPlaced = int32_t(starts.size());
    report.closestStarts = closestOf(grid, starts);
    for (size_t s : starts) features.starts.push_back({s});

    // Resources are placed and evened out for the source part's starts; their images' shares
    // are the mirrored ones. A start keeps its image farther than the distance between
    // civilisations, so no start's radius reaches across an axis.
    std::vector<size_t> sourceStarts;
    for (size_t s : starts)
        if (outside.empty() || !outside[s]) sourceStarts.push_back(s);
    const std::vector<bool> closed = eitherOf(closedToResources(features, starts, tiles), outside);
    if (choices.resources == FeatureSource::automatic) {
        const int32_t parts = plan ? partsOf(*plan) : 1;
        const int32_t civilisations = sourceStarts.empty() ? std::max(1, world.civs / parts) : int32_t(sourceStarts.size());
        features.resources =
            placeResources({grid, map.codes, closed, sourceStarts, ground.continentOfTile}, civilisations, seed);
        // Bonus grassland comes last, unless the painted layer brings its own bits.
        balanceStarts(startGround, features.resources, sourceStarts, closed, features.bonuses.empty());
    } else if (choices.resources == FeatureSource::painted && painted) {
        features.resources = painted->resources;
    }

    if (choices.huts == FeatureSource::automatic) {
        std::vector<bool> taken = outside.empty() ? std::vector<bool>(tiles, false) : outside;
        for (size_t i = 0; i < features.overlays.size(); ++i) taken[i] = taken[i] || features.overlays[i] != 0;
        const std::vector<size_t> huts = placeHuts(grid, plan ? oceanOutside(map.codes, outside) : map.codes,
                                                   features.resources, starts, taken, seed);
        if (!huts.empty()) features.overlays.resize(tiles, 0);
        for (size_t h : huts) features.overlays[h] |= overlayGoodyHut;
    }
    addBonusGrassland(features, map.codes, outside, seed);
    if (plan) {
        // The rivers are whole already, corners and all, which the mirrored layer leaves out.
        std::vector<uint8_t> rivers = std::move(features.rivers);
        features = mirroredFeatures(features, *plan);
        features.rivers = std::move(rivers);
    }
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
