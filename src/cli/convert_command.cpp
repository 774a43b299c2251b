/*
 * Runs the convert subcommand, which turns a terrain bitmap into a scenario of the first or the
 * last edition. runConvert settles the output name, the edition, usage errors and the output
 * checks before it loads the palette and hands over to the function of one edition. Both paths
 * read the picture, match its colours where asked, write the scenario and then print what was
 * written. The first edition works on the shared terrainSurface, while the last edition carries
 * its own Surface and gets its counts back in a report.
 */
#include <iostream>
#include <memory>
#include "cli/command_line.h"
#include "cli/features_options.h"
#include "cli/file_path.h"
#include "cli/commands.h"
#include "cli/game_file_loading.h"
#include "cli/last_edition_options.h"
#include "cli/last_options_reading.h"
#include "cli/nearest_options.h"
#include "cli/output_checks.h"
#include "cli/palette_choice.h"
#include "cli/scenario_refusal.h"
#include "cli/warnings.h"
#include "map/terrain_palette.h"
#include "platform/platform.h"
#include "report/colour_match_report.h"
#include "report/feature_counts_text.h"
#include "report/features_report.h"
#include "biq/world_sizes.h"
#include "biq/last_scenario_writer.h"
#include "scenario/map_check.h"
#include "map/map_size.h"
#include "scenario/scenario_writer.h"

namespace {

struct ConvertOptions {
    std::string map;
    std::string output;   // empty: the default output of the edition
    PaletteChoice palette;
    std::string edition;  // empty: chosen by the output's extension
    LastEditionArguments lastEdition;
    FeaturesOptions features;
    NearestOptions nearest;
};

// The colours of the picture as the writer will take them: matched by looks first where
// asked, the counts of each way then said before what was written.
struct MatchedPicture {
    ImageOrigin origin;
    // Empty where no matching was asked for; printMatching then prints nothing, and
    // warnAboutUnmatched may go on to look for a cause.
    std::optional<NearestMatching> nearest;
};

// Pixels of no terrain colour, and without --nearest where they are many the likely cause
// told from the file: its depth, its format, near-miss colours.
void warnAboutUnmatched(int64_t unmatched, int64_t sampled, const ConvertOptions& o, const Surface& picture,
                        const MatchedPicture& matched, bool lastEdition) {
    if (const auto line = unmatchedPixelsLine(unmatched, sampled, o.map, Front::commandLine)) warnOf(*line);
    // The cause is looked for only above a tenth of the sampled pixels: of 1000 sampled, 100
    // unmatched still return here (1000 <= 1000) and 101 go on.
    if (matched.nearest || unmatched * 10 <= sampled) return;
    // The picture is checked here because the callers pass a mere count, while finding the cause
    // takes the unmatched colours themselves.
    if (const auto cause = unmatchedCauseOf(checkMap(picture).unmatched, sampled, lastEdition, o.nearest.within,
                                            matched.origin, o.map, Front::commandLine))
        warnOf(*cause);
}

void printMatching(const MatchedPicture& matched, const ConvertOptions& o, bool lastEdition) {
    if (matched.nearest)
        std::cout << nearestMatchingText(*matched.nearest, matchedTerrainColours(lastEdition), o.nearest.within,
                                         Front::commandLine);
}

// The window's fixed name for the first edition; --edition last gives it the last edition's
// extension, so that the default output agrees with the edition asked for.
std::string defaultOutput(const std::string& edition) {
    return edition == "last" ? "Tilewerk Output.biq" : "Tilewerk Output.bic";
}

// The kind follows the edition as it was asked for, not the one worked out from the extension.
// With no --edition the kind is the general scenario; with one it names the edition, so that
// checkOutputs can hold the extension against it.
OutputKind outputKindOf(const std::string& edition) {
    if (edition.empty()) return OutputKind::scenario;
    return edition == "last" ? OutputKind::lastEditionScenario : OutputKind::firstEditionScenario;
}

int convertFirstEdition(const ConvertOptions& o) {
    const std::optional<std::vector<uint8_t>> bytes = readMapFile(o.map);
    if (!bytes) return 1;
    // The import leaves the picture in the shared terrainSurface, and the steps below depend on
    // that. writeScenario is given no picture, so the matching has to be done on terrainSurface
    // before it is called.
    std::optional<ImageOrigin> origin = importBitmapFile(o.map, *bytes);
    if (!origin) return 1;
    const MatchedPicture matched{*origin, matchAsAsked(terrainSurface, o.nearest, false)};
    const MapCheck check = checkMap(terrainSurface);
    int64_t unmatched = 0;
    for (const UnmatchedColour& u : check.unmatched) unmatched += u.count;
    // Half the width times the height is the number of tiles, one sampled pixel for each: 60x60
    // gives 30 * 60 = 1800. The cast comes before the multiplication, so the product is made in 64
    // bits.
    warnAboutUnmatched(unmatched, int64_t(terrainSurface.width / 2) * terrainSurface.height, o, terrainSurface, matched,
                       false);
    std::string whyNot;
    if (!writeScenario(o.output, whyNot)) {
        reportCannotWrite(o.output, whyNot);
        return 1;
    }
    // Printed after the write has succeeded, so that a failed conversion leaves no account of
    // matched colours on stdout.
    printMatching(matched, o, false);
    std::cout << "Wrote " << o.output << " (" << mapSizeTable[size_t(mapSizeIndex)].sizeName << ", "
              << mapSizeTable[size_t(mapSizeIndex)].side << "x" << mapSizeTable[size_t(mapSizeIndex)].side << ")\n";
    return 0;
}

int convertLastEdition(const ConvertOptions& o) {
    std::optional<ImageOrigin> origin;
    std::optional<Surface> terrain = readBitmapSurface(o.map, &origin);
    if (!terrain) return 1;
    const MatchedPicture matched{origin.value_or(ImageOrigin{}), matchAsAsked(*terrain, o.nearest, true)};
    // Takes the terrain as matched, so it has to follow matchAsAsked.
    const std::optional<LastEditionOptions> options = readLastOptions(o.lastEdition, o.features, *terrain, o.map);
    if (!options) return 1;
    const LastScenarioReport r = writeLastScenario(o.output, *terrain, *options);
    // Asked before written, so that a file that could not be written is told with its own reason
    // and not as a refusal of the map.
    if (!r.writeError.empty()) {
        reportCannotWrite(o.output, r.writeError);
        return 1;
    }
    if (!r.written) {
        reportRefusal(r, o.features, o.map);
        return 1;
    }
    // Unlike the first edition, the counts come from the writer's report, so this warning can only
    // follow the write.
    warnAboutUnmatched(r.unmatchedPixels, r.sampledPixels, o, *terrain, matched, true);
    printMatching(matched, o, true);
    // The tile count is worked out from left to right: 100x80 gives 100 / 2 * 80 = 4000. worldSize
    // is also the index into worldSizes, which gives the name.
    std::cout << "Wrote " << o.output << " (last edition, " << r.width << "x" << r.height << ", "
              << r.width / 2 * r.height << " tiles, world size " << r.worldSize << " "
              << worldSizes[r.worldSize].name << ", " << counted(size_t(r.continents), "continent", "continents")
              << " of which " << r.landBodies << " land, seed " << r.seed << ")\n";
    printRepairCounts(std::cout, r.repairs);
    printFeatures(std::cout, r, *options, o.features.layer, o.map, r.width);
    return 0;
}

// Taken by value because the default output is filled in here, which leaves the parsed options as
// they were.
int runConvert(ConvertOptions o) {
    if (o.output.empty()) o.output = defaultOutput(o.edition);
    // Without --edition the extension decides, so an output ending in .biq means the last edition
    // and the default .bic name the first. With --edition the extension has no say here; whether
    // the two agree is left to checkOutputs.
    const bool last = o.edition.empty() ? lowerCaseExtension(o.output) == ".biq" : o.edition == "last";
    // --nearest is not among these options, as both editions take it.
    if (!last && (o.features.given() || o.lastEdition.given())) {
        std::cerr << "tilewerk convert: --world-size, --wrap, --polar-ice, --seed, --strict, --terrain-only, "
                     "--resources, --starts, --huts, --rivers, --symmetric, --features, --repair-features and --like are for the "
                     "last edition (an output ending in .biq, or --edition last); see tilewerk convert --help\n";
        return usageErrorStatus;
    }
    if (const auto problem = last ? lastUsageProblem(o.lastEdition, o.features) : std::nullopt) {
        std::cerr << "tilewerk convert: " << *problem << "; see tilewerk convert --help\n";
        return usageErrorStatus;
    }
    // A status other than 0 ends the command and becomes its exit code. This comes before the
    // palette and the map are read, so a refused output costs no conversion. The paths of the
    // input files are passed along with the output.
    if (const int status = checkOutputs("convert", {{o.output, outputKindOf(o.edition)}},
                                        {o.map, o.palette.path, o.lastEdition.like, o.features.layer}))
        return status;
    if (!loadChosenPalette(o.palette)) return 1;
    return last ? convertLastEdition(o) : convertFirstEdition(o);
}

}  // namespace

void addConvertCommand(CLI::App& app, int& status) {
    // Shared with the callback because CLI11 writes into these fields during the parse, when this
    // function has long returned.
    auto options = std::make_shared<ConvertOptions>();
    CLI::App* command = app.add_subcommand(
        "convert", "Write a scenario from a terrain bitmap: first edition (.bic) or last edition (.biq)");
    command
        ->add_option("MAP", options->map,
                     "terrain bitmap (.bmp or .png): for .bic square, 60/80/100/140/180/256 pixels a side; for .biq any "
                     "even width and height of at least 16, fewer than 65536 tiles (width x height / 2)")
        ->required();
    command->add_option("-o,--output", options->output,
                        "scenario to write: .bic for the first edition, .biq for the last; default \"Tilewerk "
                        "Output.bic\", with --edition last \"Tilewerk Output.biq\"");
    addPaletteOption(command, options->palette);
    command->add_option("--edition", options->edition,
                        "first or last, which the output's extension must agree with; default: by the extension")
        ->check(CLI::IsMember({"first", "last"}));
    addLastEditionOptions(*command, options->lastEdition);
    addFeaturesOptions(*command, options->features);
    addNearestOptions(*command, options->nearest);
    command->callback([options, &status] { status = runConvert(*options); });
}
