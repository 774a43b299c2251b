#pragma once
// The options of the last-edition writer as convert and check take them (the world, the
// repairs, where each kind of feature comes from), and the lines that report its repairs.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include "biq/last_scenario_options.h"
#include "features/map_features.h"
#include "gamefiles/scenario_world.h"

struct LastEditionArguments {
    std::optional<int32_t> worldSize;
    std::string wrap;      // none, x; empty: the editor's default
    std::string polarIce;  // on, off; empty: the editor's default
    std::optional<uint32_t> seed;
    bool strict = false;
    std::string like;  // a game file whose world settings stand in for the defaults; empty: none
    bool terrainOnly = false;
    // Where each kind of feature comes from, as given; empty: the default (auto for every
    // kind, rivers none with --like; "painted" for every kind when a painted features layer
    // is given).
    std::string resources;  // auto, painted, none
    std::string starts;     // auto, a number 1-31, painted, none
    std::string huts;       // auto, painted, none
    std::string rivers;     // painted, auto, none
    std::string symmetric;  // lr, tb, rot180, quad; empty: placement on the whole map

    bool given() const {
        return worldSize || !wrap.empty() || !polarIce.empty() || seed || strict || !like.empty() || terrainOnly ||
               !symmetric.empty() || featureKindGiven();
    }
    bool featureKindGiven() const { return !resources.empty() || !starts.empty() || !huts.empty() || !rivers.empty(); }
    // Why the feature options cannot be followed, for the usage error; none when they can.
    // paintedLayer: whether a painted features layer comes with them.
    std::optional<std::string> featureProblem(bool paintedLayer) const;
    // The writer's options: those given, over `base` (the defaults, or those of the --like
    // file; an option given always wins). painted: the painted features layer, when one is
    // given; then every kind not given is taken as painted.
    LastEditionOptions toOptions(std::optional<MapFeatures> painted = std::nullopt, LastEditionOptions base = {}) const;
};

void addLastEditionOptions(CLI::App& command, LastEditionArguments& options);

// The convert options that write a file's world settings again ("--world-size 2 --wrap none
// --polar-ice off"), of those it holds (lastOptionsLike); empty when it holds none.
std::string optionsThatRebuild(const ScenarioWorld& world);

// "Repaired: N tiles ..." per kind, or that no repair was needed.
void printRepairCounts(std::ostream& out, const RepairReport& repairs);
