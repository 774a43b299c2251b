#include "cli/features_options.h"
#include <iostream>
#include "biq/default_rules.h"
#include "biq/features_layer.h"
#include "biq/later_scenario_encoder.h"
#include "cli/feature_counts_text.h"
#include "cli/game_file_loading.h"
#include "map/later_terrain_slots.h"
#include "map/terrain_palette.h"

namespace {

// The colours of the terrain palette in use mean nothing on the layer, quietly: features
// may be painted over a copy of the map.
std::vector<ColourRef> terrainColours() {
    std::vector<ColourRef> colours(terrainPalette.begin(), terrainPalette.end());
    colours.insert(colours.end(), laterTerrainColours.begin(), laterTerrainColours.end());
    return colours;
}

// " (score 40 weakest, 45 strongest: 88 %; at least 13 apart)" after the start locations.
std::string startsNote(const FeaturePlacementReport& f) {
    if (f.startsPlaced == 0) return "";
    std::string note = " (score " + std::to_string(f.scores.weakest) + " weakest, " + std::to_string(f.scores.strongest) +
                       " strongest";
    if (f.scores.strongest > 0) note += ": " + std::to_string(int64_t(f.scores.weakest) * 100 / f.scores.strongest) + " %";
    if (f.closestStarts >= 0) note += "; at least " + std::to_string(f.closestStarts) + " apart";
    return note + ")";
}

// The moves and warnings of the painted layer's items, starts and river edges.
void printPainted(std::ostream& out, std::ostream& err, const LaterScenarioReport& report,
                  const LaterScenarioOptions& options, const std::string& layer, int32_t mapWidth) {
    const PaintedFeaturesReport& p = report.paintedFeatures;
    for (const MisplacedItem& item : p.misplaced) {
        const std::string what = paintedItemName(item), from = tilePixelText(mapWidth, item.tile);
        const std::string on = laterTerrainName(realTerrainOf(item.terrainCode));
        if (item.movedTo)
            out << "Moved " << what << " from pixel " << from << " (" << on << ") to pixel "
                << tilePixelText(mapWidth, *item.movedTo) << "\n";
        else
            err << "tilewerk: warning: " << what << " at pixel " << from << " (" << on
                << ") is left out: no tile of the map allows it\n";
    }
    if (p.riverEdgesLeftOut > 0)
        err << "tilewerk: warning: " << layer << ": " << counted(p.riverEdgesLeftOut, "river edge lies", "river edges lie")
            << " beside water or at the map's side and are left out: rivers run between land "
               "tiles and end where they reach water\n";
    if (options.features.starts != FeatureSource::painted) return;
    if (p.starts < size_t(p.civs))
        err << "tilewerk: warning: " << layer << ": " << counted(p.starts, "start location", "start locations")
            << ", fewer than the " << p.civs << " civilisations of world size " << report.worldSize << " "
            << worldSizes[report.worldSize].name << "\n";
    if (p.closestStarts)
        err << "tilewerk: warning: " << layer << ": "
            << counted(p.startsTooClose, "start location lies", "start locations lie")
            << " closer to another than the world size's distance " << p.civDistance << "; the closest, at pixels "
            << tilePixelText(mapWidth, (*p.closestStarts)[0]) << " and " << tilePixelText(mapWidth, (*p.closestStarts)[1])
            << ", are " << p.closestDistance << " apart\n";
    for (size_t tile : p.startsWhereNoCityMayStand)
        err << "tilewerk: warning: " << layer << ": the start location at pixel " << tilePixelText(mapWidth, tile)
            << " lies where no city may stand (mountains, marsh or volcano)\n";
}

}  // namespace

void addFeaturesOptions(CLI::App& command, FeaturesOptions& options) {
    command.add_option("--features", options.layer,
                       "last edition: features layer (.bmp of the map's size in the colours of tilewerk palette "
                       "--features): resources, start locations, goody huts, barbarian camps, rivers; every kind "
                       "is then taken as painted unless --resources, --starts, --huts or --rivers says otherwise");
    command.add_flag("--repair-features", options.repair,
                     "last edition: move each painted item that its terrain does not allow to the nearest tile "
                     "that does, instead of refusing the map");
}

const char* featureSourceWord(FeatureSource source) {
    switch (source) {
        case FeatureSource::automatic: return "auto";
        case FeatureSource::painted: return "painted";
        case FeatureSource::none: return "none";
    }
    return "none";
}

std::optional<std::string> FeaturesOptions::problem() const {
    if (layer.empty() && repair) return std::string("--repair-features needs a features layer (--features FEATURES.bmp)");
    return std::nullopt;
}

std::optional<MapFeatures> FeaturesOptions::readLayer(const Surface& terrain, const std::string& map, int& status) const {
    status = 0;
    if (layer.empty()) return std::nullopt;
    status = 1;
    const std::optional<Surface> features = readBitmapSurface(layer);
    if (!features) return std::nullopt;
    if (features->width != terrain.width || features->height != terrain.height) {
        std::cerr << "tilewerk: " << layer << " is " << features->width << "x" << features->height << ", the map "
                  << map << " " << terrain.width << "x" << terrain.height
                  << "; a features layer has the size of its map\n";
        return std::nullopt;
    }
    FeaturesLayerReading reading = readFeaturesLayer(*features, terrainColours());
    if (reading.strayPixels > 0)
        std::cerr << "tilewerk: warning: " << layer << ": "
                  << counted(size_t(reading.strayPixels), "pixel is", "pixels are")
                  << " of no features colour and mean nothing, the first at (" << reading.firstStrayX
                  << ", " << reading.firstStrayY << "); see tilewerk palette --features\n";
    status = 0;
    return std::move(reading.painted);
}

void warnOfUnusedLayer(std::ostream& err, const LaterScenarioOptions& options, const std::string& layer) {
    if (!options.painted || options.terrainOnly) return;
    const FeatureCounts painted = countFeatures(*options.painted);
    const FeatureChoices& c = options.features;
    const struct {
        size_t tiles;
        FeatureSource source;
        const char* what;
        const char* option;
    } kinds[] = {
        {painted.resources, c.resources, "the resources", "--resources"},
        {painted.starts, c.starts, "the start locations", "--starts"},
        {painted.goodyHuts, c.huts, "the goody huts", "--huts"},
        {painted.riverTiles, c.rivers, "the river edges", "--rivers"},
    };
    for (const auto& k : kinds) {
        if (k.tiles == 0 || k.source == FeatureSource::painted) continue;
        err << "tilewerk: warning: " << layer << ": " << k.what << " painted on " << counted(k.tiles, "tile", "tiles")
            << " are not used (" << k.option << " " << featureSourceWord(k.source) << ")\n";
    }
}

void printFeatures(std::ostream& out, std::ostream& err, const LaterScenarioReport& report,
                   const LaterScenarioOptions& options, const std::string& layer, int32_t mapWidth) {
    if (options.terrainOnly) {
        out << "Terrain only: no resources, rivers, goody huts or start locations.\n";
        return;
    }
    const FeaturePlacementReport& f = report.features;
    for (const std::string& warning : f.warnings) err << "tilewerk: warning: " << warning << "\n";
    if (options.painted) printPainted(out, err, report, options, layer, mapWidth);
    FeatureCounts counts;
    counts.resources = size_t(f.resources);
    counts.starts = size_t(f.startsPlaced);
    counts.goodyHuts = size_t(f.huts);
    counts.barbarianCamps = size_t(f.camps);
    counts.riverTiles = size_t(f.riverTiles);
    out << "Features: " << featureCountsText(counts, startsNote(f));
    if (options.features.rivers == FeatureSource::automatic) out << " (" << f.riversDrawn << " rivers drawn)";
    out << "\n";
    if (f.floodPlainsWithoutRiver > 0)
        err << "tilewerk: warning: "
            << counted(size_t(f.floodPlainsWithoutRiver), "flood plain tile is", "flood plain tiles are")
            << " left without a river beside: no river from hills, mountains or volcano reaches them\n";
}
