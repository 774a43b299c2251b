/*
 * Adds the info subcommand and runs it: the file is read and loaded, then reported as text or JSON
 * on stdout. The steps follow each other strictly, and the first that gives nothing ends the run
 * with status 1, its message already printed by the loader.
 */
#include <iostream>
#include <memory>
#include <utility>
#include "cli/commands.h"
#include "cli/game_file_loading.h"
#include "cli/info_report.h"
#include "cli/unpacking_problem.h"
#include "cli/warnings.h"
#include "gamefiles/scenario_world.h"

namespace {

struct InfoOptions {
    std::string file;
    std::string kind;
    bool json = false;
};

// No palette is loaded: nothing reported depends on the colours.
int runInfo(const InfoOptions& o) {
    const std::optional<FileKind> kind = mapFileKind(o.file, o.kind);
    if (!kind) return 1;
    std::optional<std::vector<uint8_t>> bytes = readMapFile(o.file);
    if (!bytes) return 1;
    // Moving picks the overload that takes the bytes over, so bytes must not be read afterwards.
    const std::optional<GameFileLoad> load = loadMapFile(o.file, std::move(*bytes), *kind);
    if (!load) return 1;
    // Still reported: what little was found may tell why (the edition, the sections' lists).
    if (!load->mapFound) {
        const std::optional<std::string> problem = unpackingProblem(o.file, load->facts);
        warn(o.file, "nothing was recognised as a map" + (problem ? ": " + *problem : std::string()));
    }
    // Stays empty for saved games and bitmaps, and the report then leaves out the world part.
    std::optional<ScenarioWorld> world;
    if (*kind == FileKind::scenario) world = load->world;
    if (o.json) {
        printInfoJson(std::cout, *load, world);
    } else {
        printInfoText(std::cout, *load, world);
    }
    // Success even where no map was recognised, as that is only a warning.
    return 0;
}

}  // namespace

void addInfoCommand(CLI::App& app, int& status) {
    // Shared with the callback, which runs during parsing, after this function has returned.
    // status is held by reference and must live until then.
    auto options = std::make_shared<InfoOptions>();
    CLI::App* command = app.add_subcommand("info", "Report what a scenario, saved game or terrain bitmap holds");
    command->add_option("FILE", options->file, "scenario (.bic, .bix, .biq), saved game (.sav) or terrain bitmap (.bmp or .png)")->required();
    command->add_option("--kind", options->kind, "read FILE as a scenario (bic) or a saved game (sav)")
        ->check(CLI::IsMember({"bic", "sav"}));
    command->add_flag("--json", options->json, "one JSON object instead of text");
    command->callback([options, &status] { status = runInfo(*options); });
}
