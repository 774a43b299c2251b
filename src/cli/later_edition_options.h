#pragma once
// The options of the last-edition writer as convert and check take them, and the lines that
// report its repairs.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <ostream>
#include <string>
#include "biq/later_scenario_writer.h"
#include "gamefiles/scenario_world.h"

struct LaterEditionOptions {
    std::optional<int32_t> worldSize;
    std::string wrap;      // none, x; empty: the editor's default
    std::string polarIce;  // on, off; empty: the editor's default
    std::optional<uint32_t> seed;
    bool strict = false;
    std::string like;  // a game file whose world settings stand in for the defaults; empty: none

    bool given() const { return worldSize || !wrap.empty() || !polarIce.empty() || seed || strict || !like.empty(); }
    // The options given, over `base` (the defaults, or those of the --like file): an option
    // given always wins.
    LaterScenarioOptions toOptions(LaterScenarioOptions base = {}) const;
};

void addLaterEditionOptions(CLI::App& command, LaterEditionOptions& options);
// Only the wrap option, which the repairs depend on (for check).
void addWrapOption(CLI::App& command, LaterEditionOptions& options);

// The convert options that write a file's world settings again ("--world-size 2 --wrap none
// --polar-ice off"), of those it holds (laterOptionsLike); empty when it holds none.
std::string optionsThatRebuild(const ScenarioWorld& world);

// "Repaired: N tiles ..." per kind, or that no repair was needed.
void printRepairCounts(std::ostream& out, const RepairReport& repairs);
