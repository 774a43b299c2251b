#include <iostream>
#include <memory>
#include "cli/commands.h"
#include "cli/palette_choice.h"
#include "map/terrain_palette.h"
#include "scenario/bitmap_import.h"
#include "scenario/map_size.h"
#include "scenario/scenario_writer.h"

namespace {

struct ConvertOptions {
    std::string map;
    std::string output = "Tilewerk Output.bic";
    PaletteChoice palette;
};

int runConvert(const ConvertOptions& o) {
    if (!loadChosenPalette(o.palette)) return 1;
    importBitmap(o.map);  // a refusal is already on stderr
    if (mapSizeIndex < 0) return 1;
    if (!writeScenario(o.output)) {
        std::cerr << "tilewerk: cannot write " << o.output << "; any earlier file of that name is unchanged\n";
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
    addPaletteOption(command, options->palette);
    command->callback([options, &status] { status = runConvert(*options); });
}
