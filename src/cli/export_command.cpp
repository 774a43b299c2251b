#include <cstdio>
#include <iostream>
#include <memory>
#include "cli/commands.h"
#include "cli/game_file_loading.h"
#include "cli/later_edition_options.h"
#include "cli/output_checks.h"
#include "cli/palette_choice.h"
#include "gamefiles/terrain_export.h"
#include "gamefiles/tile_code_reading.h"
#include "image/bmp_encoder.h"
#include "map/later_terrain_slots.h"
#include "map/terrain_palette.h"
#include "platform/platform.h"

namespace {

struct ExportOptions {
    std::string file;
    std::string output;
    std::string kind;
    PaletteChoice palette;
};

void reportUnusualTiles(const ExportedTerrain& exported) {
    for (const auto& [code, count] : exported.codesOfNoTerrain) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", unsigned(code));
        std::cerr << "tilewerk: " << count << (count == 1 ? " tile has" : " tiles have") << " the terrain code " << hex
                  << ", which names no terrain; exported as ocean\n";
    }
    if (exported.pixelsWithoutTile > 0)
        std::cerr << "tilewerk: " << exported.pixelsWithoutTile
                  << " pixels have no tile in the file (it ends early); exported as ocean\n";
}

int runExport(const ExportOptions& o) {
    const std::optional<MapFileKind> kind = mapFileKind(o.file, o.kind);
    if (!kind) return 1;
    if (*kind == MapFileKind::bitmap) {
        std::cerr << "tilewerk: export reads scenarios and saved games; " << o.file << " is a bitmap already\n";
        return 1;
    }
    if (outputIsAnInput(o.output, {o.file, o.palette.path})) return 1;
    const std::optional<std::vector<uint8_t>> bytes = readMapFile(o.file);
    if (!bytes) return 1;
    const GameFileMap read = readGameFileMap(bytes->data(), bytes->size(),
                                             *kind == MapFileKind::savedGame ? GameFileKind::savedGame : GameFileKind::scenario);
    const TileCodeGrid& codes = read.codes;
    if (codes.tileCount() == 0) {
        std::cerr << "tilewerk: no map found in " << o.file << "; nothing written\n";
        return 1;
    }
    if (!loadChosenPalette(o.palette)) return 1;  // the default one missing is a warning
    const std::optional<ExportedTerrain> exported = exportTerrain(codes, terrainPalette, laterTerrainColours);
    const std::vector<uint8_t> bmp = exported ? encodeBmp24(exported->image) : std::vector<uint8_t>{};
    std::string whyNot = "the bitmap could not be made";
    if (bmp.empty() || !platform::replaceFile(o.output, bmp, whyNot)) {
        reportCannotWrite(o.output, whyNot);
        return 1;
    }
    reportUnusualTiles(*exported);
    std::cout << "Wrote " << o.output << " (" << codes.width() << "x" << codes.height() << ", " << codes.tileCount()
              << " tiles)\n";
    // A bitmap carries no world settings: say which convert options give the file's again.
    const std::string rebuild = optionsThatRebuild(read.world);
    if (!rebuild.empty()) std::cout << "rebuild with: " << rebuild << "\n";
    return 0;
}

}  // namespace

void addExportCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<ExportOptions>();
    CLI::App* command =
        app.add_subcommand("export", "Write the terrain of a scenario or saved game as a bitmap in the palette's colours");
    command->add_option("FILE", options->file, "scenario (.bic, .bix, .biq) or saved game (.sav), any edition")->required();
    command->add_option("-o,--output", options->output, "bitmap (.bmp) to write")->required();
    command->add_option("--kind", options->kind, "read FILE as a scenario (bic) or a saved game (sav)")
        ->check(CLI::IsMember({"bic", "sav"}));
    addPaletteOption(command, options->palette);
    command->callback([options, &status] { status = runExport(*options); });
}
