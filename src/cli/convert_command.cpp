#include <iostream>
#include <memory>
#include "cli/commands.h"
#include "cli/game_file_loading.h"
#include "cli/output_checks.h"
#include "map/terrain_palette.h"
#include "scenario/map_size.h"
#include "scenario/scenario_writer.h"

namespace {

struct ConvertOptions {
    std::string map;
    std::string output = "Tilewerk Output.bic";
    std::string palette = paletteFileName;
};

int runConvert(const ConvertOptions& o) {
    if (outputIsAnInput(o.output, {o.map, o.palette})) return 1;
    const std::optional<std::vector<uint8_t>> bytes = readMapFile(o.map);
    if (!bytes) return 1;
    loadTerrainPaletteFrom(o.palette, noOwner);
    if (!importBitmapFile(o.map, *bytes)) return 1;
    std::string whyNot;
    if (!writeScenario(o.output, whyNot)) {
        reportCannotWrite(o.output, whyNot);
        return 1;
    }
    std::cout << "Wrote " << o.output << " (" << mapSizeTable[size_t(mapSizeIndex)].sizeName << ", "
              << mapSizeTable[size_t(mapSizeIndex)].side << "x" << mapSizeTable[size_t(mapSizeIndex)].side << ")\n";
    return 0;
}

}  // namespace

void addConvertCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<ConvertOptions>();
    CLI::App* command = app.add_subcommand("convert", "Write a scenario file (.bic) from a terrain bitmap");
    command->add_option("MAP", options->map, "terrain bitmap (.bmp), square, 60/80/100/140/180/256 pixels a side")->required();
    command->add_option("-o,--output", options->output, "scenario file to write")->capture_default_str();
    command->add_option("--palette", options->palette, "palette image")->capture_default_str();
    command->callback([options, &status] { status = runConvert(*options); });
}
