#include <filesystem>
#include <iostream>
#include <system_error>
#include <memory>
#include "cli/commands.h"
#include "cli/file_path.h"
#include "cli/output_checks.h"
#include "image/bmp_encoder.h"
#include "features/features_palette_image.h"
#include "map/palette_image.h"
#include "map/terrain_palette.h"
#include "platform/platform.h"

namespace {

constexpr const char* featuresPaletteFileName = "Tilewerk Features Palette.bmp";

struct PaletteOptions {
    std::string output;  // by default the terrain palette's fixed name, or the features palette's
    bool force = false;
    bool features = false;
};

// The palette image is the same bytes every time, so a file of other bytes at the output is
// someone's own (a map, a palette with colours of its own) and is kept unless --force says.
int runPalette(PaletteOptions o) {
    if (o.output.empty()) o.output = o.features ? featuresPaletteFileName : paletteFileName;
    if (const int status = checkOutputs("palette", {{o.output, OutputKind::bitmap}}, {})) return status;
    const std::vector<uint8_t> image = encodeBmp24(o.features ? makeFeaturesPaletteImage() : makePaletteImage());
    const std::filesystem::path output = filePath(o.output);
    std::error_code error;
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(output, error));
    std::string whyNot;
    if (!o.force && exists) {
        // Only a file of the image's very size is read to be compared.
        const bool sameSize = std::filesystem::file_size(output, error) == image.size() && !error;
        const std::optional<std::vector<uint8_t>> existing =
            sameSize ? platform::readFile(o.output, whyNot) : std::nullopt;
        if (!existing || *existing != image) {
            std::cerr << "tilewerk: will not write " << o.output << ": it exists and is not the "
                      << (o.features ? "features palette" : "palette") << " image this program writes; use --force to replace it\n";
            return 1;
        }
    }
    if (!platform::replaceFile(o.output, image, whyNot)) {
        reportCannotWrite(o.output, whyNot);
        return 1;
    }
    std::cout << "Wrote " << o.output << '\n';
    return 0;
}

}  // namespace

void addPaletteCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<PaletteOptions>();
    CLI::App* command = app.add_subcommand("palette", "Write the palette image of the built-in terrain colours");
    command->add_option("-o,--output", options->output,
                        std::string("bitmap (.bmp) to write (default \"") + paletteFileName + "\", with --features \"" +
                            featuresPaletteFileName + "\")");
    command->add_flag("--features", options->features,
                      "write the features palette instead: the labelled colours of a features layer (convert --features)");
    command->add_flag("--force", options->force, "replace an existing file that is not this program's palette image");
    command->callback([options, &status] { status = runPalette(*options); });
}
