#pragma once
// The options of the last-edition writer as convert and check take them, and the lines that
// report its repairs and the features it placed.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include "biq/later_scenario_writer.h"
#include "biq/map_features.h"

struct LaterEditionOptions {
    std::optional<int32_t> worldSize;
    std::string wrap;      // none, x; empty: the editor's default
    std::string polarIce;  // on, off; empty: the editor's default
    std::optional<uint32_t> seed;
    bool strict = false;
    bool terrainOnly = false;
    // Where each kind of feature comes from, as given; empty: the default (auto, auto, auto
    // and none; "painted" for every kind when a painted features layer is given).
    std::string resources;  // auto, painted, none
    std::string starts;     // auto, a number 1-31, painted, none
    std::string huts;       // auto, painted, none
    std::string rivers;     // painted, auto, none

    bool given() const {
        return worldSize || !wrap.empty() || !polarIce.empty() || seed || strict || terrainOnly || featureKindGiven();
    }
    bool featureKindGiven() const { return !resources.empty() || !starts.empty() || !huts.empty() || !rivers.empty(); }
    // Why the feature options cannot be followed, for the usage error; none when they can.
    // paintedLayer: whether a painted features layer comes with them.
    std::optional<std::string> featureProblem(bool paintedLayer) const;
    // The writer's options; painted: the painted features layer, when one is given.
    LaterScenarioOptions toOptions(std::optional<MapFeatures> painted = std::nullopt) const;
};

void addLaterEditionOptions(CLI::App& command, LaterEditionOptions& options);

// "Repaired: N tiles ..." per kind, or that no repair was needed.
void printRepairCounts(std::ostream& out, const RepairReport& repairs);
// What was placed beside the terrain: the start locations with their weakest and strongest
// score, the resources and the huts; or that the map holds terrain only.
void printFeatureSummary(std::ostream& out, const LaterScenarioReport& report, bool terrainOnly);
// Each warning of the placement as one line "tilewerk: warning: ...".
void printFeatureWarnings(std::ostream& err, const FeaturePlacementReport& report);
