#pragma once
// convert's and check's options for a features layer painted beside the terrain (--features)
// and the repair of its misplaced items (--repair-features); and the lines that tell what a
// map's features hold, painted or placed.
#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>
#include "report/features_report.h"
#include "biq/last_scenario_options.h"
#include "features/map_features.h"
#include "map/surface.h"

struct FeaturesOptions {
    std::string layer;   // --features: a bitmap in the features palette's colours
    bool repair = false;

    bool given() const { return !layer.empty() || repair; }
    // Why the options cannot be followed, for the usage error; none when they can.
    std::optional<std::string> problem() const;
    // Reads the layer, which must have the map's size, as painted; warns of pixels of no
    // features colour. status: 0 with no layer asked for or the layer read; 1 after one line
    // on stderr when it cannot be read or does not fit.
    std::optional<MapFeatures> readLayer(const Surface& terrain, const std::string& map, int& status) const;
};

void addFeaturesOptions(CLI::App& command, FeaturesOptions& options);

// A warning for each kind the layer holds but the options do not take from it, that it is
// not used ("the river edges painted on 3 tiles are not used (--rivers none)").
void warnOfUnusedLayer(const LastEditionOptions& options, const std::string& layer);

// After a map is built: on out what it holds ("Features: 120 resources, 6 start locations
// (score ...), ...") and every painted item moved; as warnings, each naming the map or the
// layer, what was left out or looks amiss. layer: the layer's name, or empty; map: the
// terrain bitmap's.
void printFeatures(std::ostream& out, const LastScenarioReport& report, const LastEditionOptions& options,
                   const std::string& layer, const std::string& map, int32_t mapWidth);
