#include <iostream>
#include <memory>
#include "cli/commands.h"
#include "image/bmp_encoder.h"
#include "map/palette_image.h"
#include "map/terrain_palette.h"
#include "platform/platform.h"

void addPaletteCommand(CLI::App& app, int& status) {
    auto output = std::make_shared<std::string>(paletteFileName);
    CLI::App* command = app.add_subcommand("palette", "Write the palette image of the built-in terrain colours");
    command->add_option("-o,--output", *output, "image to write")->capture_default_str();
    command->callback([output, &status] {
        if (!platform::replaceFile(*output, encodeBmp24(makePaletteImage()))) {
            std::cerr << "tilewerk: cannot write " << *output << '\n';
            status = 1;
            return;
        }
        std::cout << "Wrote " << *output << '\n';
    });
}
