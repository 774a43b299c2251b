/*
 * Handles a painted features layer from its options to the lines printed about it. The options are
 * registered and checked first, then readLayer turns the bitmap into map features, which the
 * caller sets against the terrain's size. Once the choice of sources is known, warnOfUnusedLayer
 * compares it with what was painted, and printFeatures sends the finished report's lines to the
 * output or to the warnings.
 */
#include "cli/features_options.h"
#include <iostream>
#include "features/default_rules.h"
#include "features/features_layer.h"
#include "report/features_report.h"
#include "report/feature_counts_text.h"
#include "cli/game_file_loading.h"
#include "cli/warnings.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"

// CLI11 keeps references to the fields and fills them while parsing, so options must outlive the
// command's parse.
void addFeaturesOptions(CLI::App& command, FeaturesOptions& options) {
    command.add_option("--features", options.layer,
                       "last edition: features layer (.bmp or .png of the map's size in the colours of tilewerk palette "
                       "--features): resources, start locations, goody huts, barbarian camps, rivers; every kind "
                       "is then taken as painted unless --resources, --starts, --huts or --rivers says otherwise");
    command.add_flag("--repair-features", options.repair,
                     "last edition: move each painted item that its terrain does not allow to the nearest tile "
                     "that does, instead of refusing the map");
}

std::optional<std::string> FeaturesOptions::problem() const {
    if (layer.empty() && repair) return std::string("--repair-features needs a features layer (--features FEATURES.bmp)");
    return std::nullopt;
}

std::optional<MapFeatures> FeaturesOptions::readLayer(const Surface& terrain, const std::string& map, int& status) const {
    // An empty result alone cannot tell "no layer asked for" from "layer refused", so status does.
    // It is 1 from before the read, which lets each early return below report failure, and goes
    // back to 0 just before the painted features are returned.
    status = 0;
    if (layer.empty()) return std::nullopt;
    status = 1;
    const std::optional<Surface> features = readBitmapSurface(layer);
    if (!features) return std::nullopt;
    std::optional<FeaturesLayerReading> read = readFeaturesLayerOfMap(*features, terrain.width, terrain.height);
    if (!read) {
        std::cerr << "tilewerk: " << layer << " is " << features->width << "x" << features->height << ", the map "
                  << map << " " << terrain.width << "x" << terrain.height
                  << "; a features layer has the size of its map\n";
        return std::nullopt;
    }
    FeaturesLayerReading& reading = *read;
    // Stray pixels only warn; the rest of the layer is still used.
    if (reading.strayPixels > 0)
        warnOf(strayLayerPixelsLine(reading.strayPixels, reading.firstStrayX, reading.firstStrayY, layer,
                                    Front::commandLine));
    status = 0;
    return std::move(reading.painted);
}

void warnOfUnusedLayer(const LastEditionOptions& options, const std::string& layer) {
    // With terrainOnly no warning is given, whatever the layer holds.
    if (!options.painted || options.terrainOnly) return;
    const FeatureCounts painted = countFeatures(*options.painted);
    const FeatureChoices& c = options.features;
    // Each row joins the painted tile count of a kind to the source chosen for it and to the words
    // of its warning.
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
        // A kind is worth a warning only if it was painted and its source is another one: 4
        // painted starts with a source other than painted give a line, 0 painted huts give none.
        if (k.tiles == 0 || k.source == FeatureSource::painted) continue;
        warn(layer, std::string(k.what) + " painted on " + counted(k.tiles, "tile", "tiles") + " are not used (" +
                        k.option + " " + featureSourceWord(k.source) + ")");
    }
}

void printFeatures(std::ostream& out, const LastScenarioReport& report, const LastEditionOptions& options,
                   const std::string& layer, const std::string& map, int32_t mapWidth) {
    // Warnings and plain lines are sent out in the report's order, one by one.
    for (const FeaturesReportLine& line : featuresReportLines(report, options, layer, mapWidth, map)) {
        if (line.warning) {
            warnOf(line);
        } else {
            out << line.text << "\n";
        }
    }
}
