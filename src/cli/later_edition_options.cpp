#include "cli/later_edition_options.h"
#include "biq/check_report.h"

LaterScenarioOptions LaterEditionOptions::toOptions() const {
    LaterScenarioOptions o;
    o.worldSize = worldSize;
    if (!wrap.empty()) o.xWrap = wrap == "x";
    if (!polarIce.empty()) o.polarIce = polarIce == "on";
    o.seed = seed;
    o.strict = strict;
    return o;
}

void addWrapOption(CLI::App& command, LaterEditionOptions& options) {
    command.add_option("--wrap", options.wrap, "last edition: none or x (default x, as the game's editor writes)")
        ->check(CLI::IsMember({"none", "x"}));
}

void addLaterEditionOptions(CLI::App& command, LaterEditionOptions& options) {
    command.add_option("--world-size", options.worldSize,
                       "last edition: 0 tiny .. 4 huge (default: the default world size nearest the map's area)")
        ->check(CLI::Range(0, 4));
    addWrapOption(command, options);
    command.add_option("--polar-ice", options.polarIce, "last edition: on or off (default on, as the editor writes)")
        ->check(CLI::IsMember({"on", "off"}));
    command.add_option("--seed", options.seed, "last edition: seed of the terrain-art choices (default: from the map)");
    command.add_flag("--strict", options.strict,
                     "last edition: refuse a map that needs repairs instead of repairing it");
}

void printRepairCounts(std::ostream& out, const RepairReport& repairs) {
    out << repairCountsText(repairs);
}
