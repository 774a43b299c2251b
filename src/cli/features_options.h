#pragma once
// convert's options for the features of a last-edition map: a features layer painted beside
// the terrain (--features), the repair of its misplaced items (--repair-features) and where
// the rivers come from (--rivers); and the lines that tell what the written map holds.
#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include "biq/later_scenario_writer.h"
#include "map/surface.h"

struct FeaturesOptions {
    std::string layer;   // --features: a bitmap in the features palette's colours
    bool repair = false;
    std::string rivers;  // painted, auto or none; empty: painted with a layer, none without

    bool given() const { return !layer.empty() || repair || !rivers.empty(); }
    // Reads the layer (which must have the map's size) into options: 0 when done; 1 after one
    // line on stderr when it cannot be read or does not fit; usageErrorStatus for options
    // that need a layer without one.
    int apply(LaterScenarioOptions& options, const Surface& terrain, const std::string& map) const;
};

void addFeaturesOptions(CLI::App& command, FeaturesOptions& options);

// After a map is written: what it holds, every item moved, and warnings (on stderr) about
// what was left out or looks amiss.
void printFeatures(const LaterScenarioReport& report, const FeaturesOptions& options, int32_t mapWidth);
