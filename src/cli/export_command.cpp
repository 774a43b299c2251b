/*
 * Runs the export subcommand, which writes the terrain of a scenario or saved game as a bitmap
 * and, when asked, its features as a second one. runExport finds the kind of the file, checks the
 * planned outputs, unpacks the map into a grid of tile codes and colours that grid with the
 * palette. The terrain bitmap is written first, then warnings and the convert options that rebuild
 * the world are printed, and the features layer comes last. A failure along the way ends the
 * command with a non-zero status.
 */
#include <cstdio>
#include <iostream>
#include <memory>
#include "report/features_report.h"
#include "cli/commands.h"
#include "cli/features_export.h"
#include "cli/game_file_loading.h"
#include "cli/last_edition_options.h"
#include "cli/unpacking_problem.h"
#include "cli/output_checks.h"
#include "cli/palette_choice.h"
#include "cli/warnings.h"
#include "gamefiles/terrain_export.h"
#include "gamefiles/tile_code_reading.h"
#include "image/bmp_encoder.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"
#include "platform/platform.h"

namespace {

struct ExportOptions {
    std::string file;
    std::string output;
    // Empty, bic or sav, as the option's member check allows; mapFileKind gets it together with
    // the path.
    std::string kind;
    PaletteChoice palette;
    std::string features;  // --features: the features layer to write beside the terrain
    bool force = false;    // replace existing bitmaps that export did not write
};

void warnOfUnusualTiles(const std::string& file, const ExportedTerrain& exported, const TileCodeGrid& codes) {
    for (const FeaturesReportLine& line : exportedTerrainLines(file, exported, codes)) warnOf(line);
}

int runExport(const ExportOptions& o) {
    const std::optional<FileKind> kind = mapFileKind(o.file, o.kind);
    if (!kind) return 1;
    if (*kind == FileKind::bitmap) {
        std::cerr << "tilewerk: export reads scenarios and saved games; " << o.file << " is a bitmap already\n";
        return 1;
    }
    // Both bitmaps are checked before either is written: a refused layer must not cost the
    // terrain bitmap that was there.
    std::vector<PlannedOutput> outputs{{o.output, OutputKind::bitmap}};
    if (!o.features.empty()) outputs.push_back({o.features, OutputKind::bitmap});
    // Without --force only bitmaps marked as export's own may be replaced. encodeMarkedBmp24 below
    // sets that mark, so a repeated export can overwrite its earlier result, while a painted
    // picture needs --force.
    if (const int status = checkOutputs("export", outputs, {o.file, o.palette.path},
                                        o.force ? Replacing::anyFile : Replacing::onlyMarked))
        return status;
    const std::optional<std::vector<uint8_t>> bytes = readMapFile(o.file);
    if (!bytes) return 1;
    const GameFileMap read = readGameFileMap(bytes->data(), bytes->size(), *kind);
    // These references point into read, which therefore has to stay alive to the end of the
    // function.
    const TileCodeGrid& codes = read.codes;
    const GameFileFacts& facts = read.facts;
    // A grid without tiles is how a failed reading shows. The facts may name a more exact reason;
    // otherwise the message falls back to saying that no map was found.
    if (codes.tileCount() == 0) {
        std::cerr << "tilewerk: " << unpackingProblem(o.file, facts).value_or("no map found in " + o.file)
                  << "; nothing written\n";
        return 1;
    }
    if (!loadChosenPalette(o.palette)) return 1;  // the default one missing is a warning
    const std::optional<ExportedTerrain> exported = exportTerrain(codes, terrainPalette, lastTerrainColours);
    // An empty vector stands for a failed export as well as a failed encoding, so the one test
    // below covers both.
    const std::vector<uint8_t> bmp = exported ? encodeMarkedBmp24(exported->image) : std::vector<uint8_t>{};
    // This reason stands when bmp is empty, since the test below then stops before replaceFile,
    // which is handed whyNot for a reason of its own.
    std::string whyNot = "the bitmap could not be made";
    if (bmp.empty() || !platform::replaceFile(o.output, bmp, whyNot)) {
        reportCannotWrite(o.output, whyNot);
        return 1;
    }
    // exported surely holds a value here: without one bmp would have been empty and the function
    // would have returned above.
    warnOfUnusualTiles(o.file, *exported, codes);
    std::cout << "Wrote " << o.output << " (" << codes.width() << "x" << codes.height() << ", " << codes.tileCount()
              << " tiles)\n";
    // A bitmap carries no world settings: say which convert options give the file's again.
    const std::string rebuild = optionsThatRebuild(read.world);
    if (!rebuild.empty()) std::cout << "rebuild with: " << rebuild << "\n";
    // The terrain bitmap is already in place by now, so a failure here gives status 1 but leaves
    // that bitmap written.
    if (!o.features.empty() && !exportFeaturesLayer(o.features, o.file, read.lastEdition, codes.width(), codes.height()))
        return 1;
    return 0;
}

}  // namespace

void addExportCommand(CLI::App& app, int& status) {
    // The callback shares ownership, which keeps the fields that CLI11 fills alive until the
    // command runs.
    auto options = std::make_shared<ExportOptions>();
    CLI::App* command =
        app.add_subcommand("export", "Write the terrain of a scenario or saved game as a bitmap in the palette's colours");
    command->add_option("FILE", options->file, "scenario (.bic, .bix, .biq) or saved game (.sav), any edition")->required();
    command->add_option("-o,--output", options->output, "bitmap (.bmp) to write")->required();
    command->add_option("--kind", options->kind, "read FILE as a scenario (bic) or a saved game (sav)")
        ->check(CLI::IsMember({"bic", "sav"}));
    addPaletteOption(command, options->palette);
    command->add_option("--features", options->features,
                        "also write the features layer (.bmp): a last-edition scenario's resources, start locations, "
                        "goody huts, barbarian camps and river edges, in the colours of tilewerk palette --features");
    command->add_flag("--force", options->force,
                      "replace existing bitmaps that look painted: not written by export, or saved since");
    command->callback([options, &status] { status = runExport(*options); });
}
