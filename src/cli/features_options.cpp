#include "cli/features_options.h"
#include <iostream>
#include "biq/default_resources.h"
#include "biq/features_layer.h"
#include "biq/later_scenario_encoder.h"
#include "cli/command_line.h"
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

size_t tilesWithEdges(const MapFeatures& painted) {
    size_t tiles = 0;
    for (uint8_t r : painted.rivers) tiles += r != 0;
    return tiles;
}

}  // namespace

void addFeaturesOptions(CLI::App& command, FeaturesOptions& options) {
    command.add_option("--features", options.layer,
                       "last edition: features layer (.bmp of the map's size in the colours of tilewerk palette "
                       "--features): resources, start locations, goody huts, barbarian camps, rivers");
    command.add_flag("--repair-features", options.repair,
                     "last edition: move each painted item that its terrain does not allow to the nearest tile "
                     "that does, instead of refusing the map");
    command.add_option("--rivers", options.rivers,
                       "last edition: painted (the layer's river edges), auto (drawn from hills and mountains to "
                       "the sea) or none; default painted with --features, else none")
        ->check(CLI::IsMember({"painted", "auto", "none"}));
}

int FeaturesOptions::apply(LaterScenarioOptions& options, const Surface& terrain, const std::string& map) const {
    if (layer.empty() && (repair || rivers == "painted")) {
        std::cerr << "tilewerk convert: " << (repair ? "--repair-features" : "--rivers painted")
                  << " needs a features layer (--features FEATURES.bmp); see tilewerk convert --help\n";
        return usageErrorStatus;
    }
    const std::string riverChoice = !rivers.empty() ? rivers : layer.empty() ? "none" : "painted";
    options.rivers = riverChoice == "painted" ? LaterScenarioOptions::Rivers::painted
                     : riverChoice == "auto"  ? LaterScenarioOptions::Rivers::automatic
                                              : LaterScenarioOptions::Rivers::none;
    options.repairFeatures = repair;
    if (layer.empty()) return 0;
    const std::optional<Surface> features = readBitmapSurface(layer);
    if (!features) return 1;
    if (features->width != terrain.width || features->height != terrain.height) {
        std::cerr << "tilewerk: " << layer << " is " << features->width << "x" << features->height << ", the map "
                  << map << " " << terrain.width << "x" << terrain.height
                  << "; a features layer has the size of its map\n";
        return 1;
    }
    FeaturesLayerReading reading = readFeaturesLayer(*features, terrainColours());
    if (reading.strayPixels > 0)
        std::cerr << "tilewerk: warning: " << layer << ": "
                  << counted(size_t(reading.strayPixels), "pixel is", "pixels are")
                  << " of no features colour and mean nothing, the first at (" << reading.firstStrayX
                  << ", " << reading.firstStrayY << "); see tilewerk palette --features\n";
    const size_t riverTiles = tilesWithEdges(reading.painted);
    if (riverChoice != "painted" && riverTiles > 0)
        std::cerr << "tilewerk: warning: " << layer << ": the river edges painted on "
                  << counted(riverTiles, "tile", "tiles") << " are not used (--rivers " << riverChoice << ")\n";
    options.paintedFeatures = std::move(reading.painted);
    return 0;
}

void printFeatures(const LaterScenarioReport& report, const FeaturesOptions& options, int32_t mapWidth) {
    const bool painted = !options.layer.empty();
    if (!painted && options.rivers != "auto") return;
    std::cout << "Features" << (painted ? " (painted)" : "") << ": " << featureCountsText(report.features);
    if (options.rivers == "auto") std::cout << " (" << report.riversDrawn << " rivers drawn)";
    std::cout << "\n";
    if (report.floodPlainsWithoutRiver > 0)
        std::cerr << "tilewerk: warning: " << counted(report.floodPlainsWithoutRiver, "flood plain tile is", "flood plain tiles are")
                  << " left without a river beside: no river from hills, mountains or volcano "
                     "reaches them\n";
    const PaintedFeaturesReport& p = report.paintedFeatures;
    for (const MisplacedItem& item : p.misplaced) {
        const std::string what = paintedItemName(item), from = tilePixelText(mapWidth, item.tile);
        const std::string on = laterTerrainName(overlayOf(item.terrainCode));
        if (item.movedTo)
            std::cout << "Moved " << what << " from pixel " << from << " (" << on << ") to pixel "
                      << tilePixelText(mapWidth, *item.movedTo) << "\n";
        else
            std::cerr << "tilewerk: warning: " << what << " at pixel " << from << " (" << on
                      << ") is left out: no tile of the map allows it\n";
    }
    if (!painted) return;
    const std::string layer = options.layer;
    if (p.riverEdgesLeftOut > 0)
        std::cerr << "tilewerk: warning: " << layer << ": " << counted(p.riverEdgesLeftOut, "river edge lies", "river edges lie")
                  << " beside water or at the map's side and are left out: rivers run between land "
                     "tiles and end where they reach water\n";
    if (p.starts < size_t(p.civs))
        std::cerr << "tilewerk: warning: " << layer << ": " << counted(p.starts, "start location", "start locations")
                  << ", fewer than the " << p.civs
                  << " civilisations of world size " << report.worldSize << " "
                  << worldSizes[report.worldSize].name << "\n";
    if (p.closestStarts)
        std::cerr << "tilewerk: warning: " << layer << ": " << counted(p.startsTooClose, "start location lies", "start locations lie")
                  << " closer to another than the world size's distance " << p.civDistance
                  << "; the closest, at pixels " << tilePixelText(mapWidth, (*p.closestStarts)[0]) << " and "
                  << tilePixelText(mapWidth, (*p.closestStarts)[1]) << ", are " << p.closestDistance << " apart\n";
    for (size_t tile : p.startsWhereNoCityMayStand)
        std::cerr << "tilewerk: warning: " << layer << ": the start location at pixel " << tilePixelText(mapWidth, tile)
                  << " lies where no city may stand (mountains, marsh or volcano)\n";
}
