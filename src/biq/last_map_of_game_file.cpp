#include "biq/last_map_of_game_file.h"
#include "features/default_rules.h"
#include "biq/world_sizes.h"
#include "map/terrain.h"

LastMap lastMapOfTiles(const TileCodeGrid& grid) {
    LastMap map;
    map.width = grid.width();
    map.height = grid.height();
    map.codes.reserve(size_t(map.width / 2) * size_t(map.height));
    for (int32_t y = 0; y < map.height; ++y) {
        for (int32_t x = 0; x + 1 < map.width; x += 2) {
            const std::optional<FileTerrainCode> code = grid.at(x, y);
            constexpr uint8_t ocean = gameCodeOf(Terrain::ocean);
            map.codes.push_back(code ? gameTerrainCode(code->code, code->numbering).value_or(ocean) : ocean);
        }
    }
    return map;
}

LastEditionOptions lastOptionsLike(const ScenarioWorld& world, LastEditionOptions defaults) {
    defaults.features.rivers = FeatureSource::none;
    if (isWorldSize(world.worldSize)) defaults.worldSize = world.worldSize;
    if (world.flags) {
        defaults.xWrap = (*world.flags & xWrapFlag) != 0;
        defaults.polarIce = (*world.flags & polarIceFlag) != 0;
    }
    return defaults;
}

bool usesDefaultResources(const LastEditionScenario& file) { return file.resourceTypes == defaultResourceTypes; }

MapFeatures mapFeaturesOfFile(const LastEditionScenario& file) {
    MapFeatures f;
    if (usesDefaultResources(file)) {
        f.resources.reserve(file.resources.size());
        for (int32_t r : file.resources) f.resources.push_back(r >= 0 && r < defaultResourceTypes ? r : noResource);
    }
    f.rivers = file.rivers;
    f.overlays.reserve(file.overlays.size());
    for (uint32_t o : file.overlays) f.overlays.push_back(o & (overlayGoodyHut | overlayBarbarianCamp));
    for (size_t tile : file.startTiles) f.starts.push_back({tile});
    f.resourceTypes = file.resourceTypes;
    // The bonus grassland bits only (the start bits follow from the starts when written), of a
    // file that holds features: its bonus grassland, even none, is then its maker's choice. A
    // file of terrain alone gives none, so that it is written as its terrain painted would be.
    std::vector<uint32_t> bonuses;
    bool anyBonus = false;
    for (uint32_t b : file.bonuses) {
        bonuses.push_back(b & bonusGrassland);
        anyBonus = anyBonus || bonuses.back() != 0;
    }
    bool anyFeature = anyBonus || !f.starts.empty();
    for (int32_t r : f.resources) anyFeature = anyFeature || r != noResource;
    for (uint8_t r : f.rivers) anyFeature = anyFeature || r != 0;
    for (uint32_t o : f.overlays) anyFeature = anyFeature || o != 0;
    if (anyFeature) f.bonuses = std::move(bonuses);
    return f;
}

LastEditionOptions optionsKeepingFeatures(const LastEditionScenario& file, LastEditionOptions options) {
    MapFeatures kept = mapFeaturesOfFile(file);
    bool anyResource = false, anyHut = false, anyRiver = false;
    for (int32_t r : kept.resources) anyResource = anyResource || r != noResource;
    for (uint32_t o : kept.overlays) anyHut = anyHut || (o & overlayGoodyHut) != 0;
    for (uint8_t r : kept.rivers) anyRiver = anyRiver || r != 0;
    FeatureChoices& c = options.features;
    if (anyResource) c.resources = FeatureSource::painted;
    if (!kept.starts.empty()) {
        c.starts = FeatureSource::painted;
        c.startCount.reset();
    }
    if (anyHut) c.huts = FeatureSource::painted;
    if (anyRiver) c.rivers = FeatureSource::painted;
    options.painted = std::move(kept);
    // Silently, as the window writes: an item the terrain as written does not allow moves.
    options.repairFeatures = true;
    return options;
}
