/*
 * Registers the world and repair options of the last-edition writer on a command, lays the parsed
 * values over a base, and writes a file's world settings back as option text. The parser fills
 * LaterEditionOptions, where an empty string or optional marks an option not given; toOptions
 * passes over those so that the base shows through.
 */
#include "cli/later_edition_options.h"
#include "biq/later_map_of_game_file.h"
#include "biq/check_report.h"

LaterScenarioOptions LaterEditionOptions::toOptions(LaterScenarioOptions base) const {
    LaterScenarioOptions o = base;
    if (worldSize) o.worldSize = worldSize;
    // The empty test keeps a missing --wrap from counting as "none", which is what the comparison
    // alone would make of it.
    if (!wrap.empty()) o.xWrap = wrap == "x";
    if (!polarIce.empty()) o.polarIce = polarIce == "on";
    if (seed) o.seed = seed;
    // Strictness from either side holds: leaving out --strict does not relax a strict base.
    o.strict = strict || base.strict;
    return o;
}

std::string optionsThatRebuild(const ScenarioWorld& world) {
    const LaterScenarioOptions held = laterOptionsLike(world);
    std::string text;
    if (held.worldSize) text += "--world-size " + std::to_string(*held.worldSize);
    if (world.flags) {
        // The space is needed only after a world size; without one the text starts at --wrap.
        text += text.empty() ? "" : " ";
        text += std::string("--wrap ") + (held.xWrap ? "x" : "none") + " --polar-ice " + (held.polarIce ? "on" : "off");
    }
    return text;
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
    command.add_option("--like", options.like,
                       "last edition: take the world size, wrap and polar ice that this scenario (.bic, .bix, "
                       ".biq) or saved game (.sav) holds; --world-size, --wrap and --polar-ice given still win");
}

void printRepairCounts(std::ostream& out, const RepairReport& repairs) {
    out << repairCountsText(repairs);
}
