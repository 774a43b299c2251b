#pragma once
// The options of the last-edition writer as convert and check take them, and the lines that
// report its repairs.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <ostream>
#include <string>
#include "biq/later_scenario_writer.h"

struct LaterEditionOptions {
    std::optional<int32_t> worldSize;
    std::string wrap;      // none, x; empty: the editor's default
    std::string polarIce;  // on, off; empty: the editor's default
    std::optional<uint32_t> seed;
    bool strict = false;

    bool given() const { return worldSize || !wrap.empty() || !polarIce.empty() || seed || strict; }
    LaterScenarioOptions toOptions() const;
};

void addLaterEditionOptions(CLI::App& command, LaterEditionOptions& options);
// Only the wrap option, which the repairs depend on (for check).
void addWrapOption(CLI::App& command, LaterEditionOptions& options);

// "Repaired: N tiles ..." per kind, or that no repair was needed.
void printRepairCounts(std::ostream& out, const RepairReport& repairs);
