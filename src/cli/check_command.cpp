/*
 * Runs the check subcommand, which either lists the start locations of a scenario or reports how
 * convert would take a terrain bitmap. The command line fills a CheckOptions, and the callback
 * hands it to runCheck, which settles usage errors first. For a bitmap it then loads the palette,
 * reads and matches the picture and asks for the report of the chosen edition. Reports go to
 * stdout and problems to stderr; the exit code says whether convert would write the map.
 */
#include <iostream>
#include <memory>
#include "report/check_report.h"
#include "cli/commands.h"
#include "cli/command_line.h"
#include "cli/game_file_loading.h"
#include "cli/features_options.h"
#include "cli/file_path.h"
#include "cli/last_edition_options.h"
#include "cli/last_options_reading.h"
#include "cli/nearest_options.h"
#include "cli/palette_choice.h"

namespace {

struct CheckOptions {
    std::string map;
    PaletteChoice palette;
    std::string edition;  // empty: first
    LastEditionArguments lastEdition;
    FeaturesOptions features;
    NearestOptions nearest;
};

// A scenario file, by its extension, whose start locations check lists instead of checking a
// bitmap.
bool isScenarioPath(const std::string& path) {
    // The name alone decides: a scenario under another extension goes on to the bitmap reader.
    const std::string extension = lowerCaseExtension(path);
    return extension == ".biq" || extension == ".bix" || extension == ".bic";
}

// The start locations of an existing scenario, as the file holds them.
int checkScenarioStarts(const std::string& path) {
    const std::optional<std::vector<uint8_t>> bytes = readMapFile(path);
    if (!bytes) return 1;
    const ScenarioStartsText starts = scenarioStartsText(path, *bytes);
    // The text field serves both outcomes: with mapRead false it holds the reason of the failure,
    // which belongs on stderr.
    if (!starts.mapRead) {
        std::cerr << "tilewerk: " << path << ": " << starts.text << "\n";
        return 1;
    }
    std::cout << starts.text << std::flush;
    return 0;
}

int runCheck(const CheckOptions& o) {
    if (isScenarioPath(o.map)) {
        // Options without meaning for a scenario are refused, not ignored. Even --edition first
        // counts, since a non-empty edition is enough.
        if (!o.edition.empty() || o.lastEdition.given() || o.features.given() || o.palette.given || o.nearest.nearest) {
            std::cerr << "tilewerk check: " << o.map << " is a scenario: its start locations are read from the file, "
                      << "and --edition, --palette, --nearest and convert's options are for bitmaps; see tilewerk check "
                         "--help\n";
            return usageErrorStatus;
        }
        return checkScenarioStarts(o.map);
    }
    // Check has no output file whose extension could choose the edition, so an empty edition
    // counts as first here and convert's options need an explicit --edition last.
    if (o.edition != "last" && (o.lastEdition.given() || o.features.given())) {
        std::cerr << "tilewerk check: convert's options are for the last edition (--edition last); see tilewerk check "
                     "--help\n";
        return usageErrorStatus;
    }
    // The nullopt branch skips the question for the first edition. It is asked before the palette
    // and the bitmap are loaded, so a wrong command line ends with status 2 even where a file
    // would also fail with 1.
    if (const auto problem = o.edition == "last" ? lastUsageProblem(o.lastEdition, o.features) : std::nullopt) {
        std::cerr << "tilewerk check: " << *problem << "; see tilewerk check --help\n";
        return usageErrorStatus;
    }
    if (!loadChosenPalette(o.palette)) return 1;
    std::optional<ImageOrigin> origin;
    std::optional<Surface> read = readBitmapSurface(o.map, &origin);
    if (!read) return 1;
    const bool last = o.edition == "last";
    // matchAsAsked works on the surface itself, so it must run before the options are read and the
    // reports are made from *read.
    ColourCheck colours{origin.value_or(ImageOrigin{}), matchAsAsked(*read, o.nearest, last), o.nearest.within,
                        Front::commandLine};
    if (!last) {
        const CheckReport report = firstEditionCheckReport(o.map, *read, colours);
        std::cout << report.text << std::flush;
        return report.convertWouldWrite ? 0 : 1;
    }
    const std::optional<LastEditionOptions> options = readLastOptions(o.lastEdition, o.features, *read, o.map);
    if (!options) return 1;
    const CheckReport report = lastEditionCheckReport(o.map, *read, *options, o.features.layer, colours);
    std::cout << report.text << std::flush;
    // --strict refuses what convert would repair, and here also the near-miss colours that
    // convert writes as ocean though they are meant as terrain.
    const bool strictlyFine = !o.lastEdition.strict || !report.nearMisses;
    // The conditional covers the whole conjunction. A map that convert would write but that has
    // near misses gives 0 without --strict and 1 with it.
    return report.convertWouldWrite && strictlyFine ? 0 : 1;
}

}  // namespace

void addCheckCommand(CLI::App& app, int& status) {
    // CLI11 keeps references to these fields and fills them while parsing, after this function has
    // returned. The callback's copy of the shared pointer keeps them alive until then; status is
    // held by reference and must outlive the parse.
    auto options = std::make_shared<CheckOptions>();
    CLI::App* command = app.add_subcommand(
        "check", "Check a terrain bitmap (its size, how its colours classify, for the last edition the repairs and the "
                 "features convert would write, painted or placed), or list the start locations of a scenario");
    command->add_option("MAP", options->map, "terrain bitmap (.bmp or .png), or a scenario (.biq, .bix, .bic)")->required();
    addPaletteOption(command, options->palette);
    // The member check leaves runCheck three possible values: empty, first and last. It relies on
    // that by treating whatever is not last as first.
    command->add_option("--edition", options->edition,
                        "first (the six square sizes; the default) or last (any even size, repairs, features; convert's "
                        "options)")
        ->check(CLI::IsMember({"first", "last"}));
    addLastEditionOptions(*command, options->lastEdition);
    addFeaturesOptions(*command, options->features);
    addNearestOptions(*command, options->nearest);
    command->callback([options, &status] { status = runCheck(*options); });
}
