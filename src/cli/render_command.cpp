#include <iostream>
#include <memory>
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/feature_picture.h"
#include "cli/feature_render.h"
#include "cli/game_file_loading.h"
#include "cli/nearest_options.h"
#include "cli/unpacking_problem.h"
#include "cli/palette_choice.h"
#include "cli/output_checks.h"
#include "cli/png_writer.h"
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "platform/platform.h"
#include "preview/feature_marks.h"
#include "preview/overlays.h"

namespace {

struct RenderOptions {
    std::string file;
    std::string output;
    std::string kind;
    std::optional<int> zoom;  // none: 1, or the closer look of fullMarksZoom with the features
    PaletteChoice palette;
    std::string player;  // the selector's text; empty, as with no choice in the window
    bool units = false;
    bool cities = false;
    FeatureRenderOptions features;
    NearestOptions nearest;

    int chosenZoom() const { return zoom.value_or(features.show ? fullMarksZoom : 1); }
};

// The markers the window's side panel would ask for, as the options choose them; drawn by
// the window's own overlays. Without --units or --cities the display stays as loaded.
void showOverlays(const RenderOptions& o) {
    if (!o.units && !o.cities) return;
    // The selector text is cut to its first 255 characters; shorter text passes whole.
    drawOverlays({o.player.substr(0, 255), o.units, o.cities});
}

// The file as loaded, or for --edition last the scenario convert would write of the bitmap.
// A bitmap's colours matched by looks first, with --nearest, to every terrain colour of either
// edition, so that marsh and volcano show as painted.
std::optional<GameFileLoad> loadRendered(const RenderOptions& o, FileKind kind) {
    if (o.features.preview()) return loadScenarioPreview(o.file, o.features, o.nearest);
    const std::optional<std::vector<uint8_t>> bytes = readMapFile(o.file);
    if (!bytes) return std::nullopt;
    std::optional<GameFileLoad> load = loadMapFile(o.file, *bytes, kind);
    if (load && kind == FileKind::bitmap && matchAsAsked(terrainSurface, o.nearest, true))
        copyTerrainToDisplay(terrainSurface.width, terrainSurface.height);
    return load;
}

// What the window's flat view shows: the display surface, here at the chosen zoom.
int runRender(const RenderOptions& o) {
    const std::optional<FileKind> kind = mapFileKind(o.file, o.kind);
    if (!kind) return 1;
    if (const std::optional<std::string> problem = featureRenderProblem(o.features, *kind)) {
        std::cerr << "tilewerk render: " << *problem << "; see tilewerk render --help\n";
        return usageErrorStatus;
    }
    if (o.nearest.nearest && *kind != FileKind::bitmap) {
        std::cerr << "tilewerk render: --nearest matches the colours of a terrain bitmap (.bmp); see tilewerk render "
                     "--help\n";
        return usageErrorStatus;
    }
    if (const int status = checkOutputs("render", {{o.output, OutputKind::picture}},
                                        {o.file, o.palette.path, o.features.later.like, o.features.features.layer}))
        return status;
    if (!loadChosenPalette(o.palette)) return 1;  // the default one missing is a warning
    const std::optional<GameFileLoad> load = loadRendered(o, *kind);
    if (!load) return 1;
    if (!load->mapFound) {
        std::cerr << "tilewerk: " << unpackingProblem(o.file, load->facts).value_or("no map found in " + o.file)
                  << "; nothing written\n";
        return 1;
    }
    const LastEditionScenario* features = nullptr;
    if (o.features.show) {
        if (!load->lastEdition || !load->lastEdition->scenario) {
            const std::string why = load->lastEdition ? scenarioReadText(*load->lastEdition) : "it is no scenario";
            std::cerr << "tilewerk: " << o.file << ": " << why
                      << "; --show-features draws the features of a last-edition scenario only; nothing written\n";
            return 1;
        }
        features = &*load->lastEdition->scenario;
    }
    showOverlays(o);
    const int zoom = o.chosenZoom();
    const std::optional<std::vector<uint8_t>> png =
        features ? encodeWithFeatures(displaySurface, *features, zoom, o.features.legend) : encodePng(displaySurface, zoom);
    std::string whyNot = "the picture could not be encoded";
    if (!png || !platform::replaceFile(o.output, *png, whyNot)) {
        reportCannotWrite(o.output, whyNot);
        return 1;
    }
    if (features) {
        std::cout << "Wrote " << o.output << " (with features)\n";  // a legend makes it taller
        return 0;
    }
    std::cout << "Wrote " << o.output << " (" << displaySurface.width * zoom << "x" << displaySurface.height * zoom
              << ")\n";
    return 0;
}

}  // namespace

void addRenderCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<RenderOptions>();
    CLI::App* command = app.add_subcommand("render", "Write the map of a scenario, saved game or terrain bitmap as a PNG");
    command->add_option("FILE", options->file, "scenario (.bic, .bix, .biq), saved game (.sav) or terrain bitmap (.bmp or .png)")->required();
    command->add_option("-o,--output", options->output, "PNG picture (.png) to write")->required();
    command->add_option("--kind", options->kind, "read FILE as a scenario (bic) or a saved game (sav)")
        ->check(CLI::IsMember({"bic", "sav"}));
    command->add_option("--zoom", options->zoom, "magnification: 1, 2, 4, 8 or 16; default 1, with --show-features 8")
        ->check(CLI::IsMember({1, 2, 4, 8, 16}));
    addPaletteOption(command, options->palette);
    command->add_option("--player", options->player, "the player number chosen, as the selector lists it")
        ->check(CLI::Validator(
            [](std::string& text) {
                const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
                return digits ? std::string() : "a player number is digits only, not '" + text + "'";
            },
            "NUMBER"));
    command->add_flag("--units", options->units, "mark the chosen player's units");
    command->add_flag("--cities", options->cities, "mark the chosen player's cities");
    addFeatureRenderOptions(*command, options->features);
    addNearestOptions(*command, options->nearest);
    command->callback([options, &status] { status = runRender(*options); });
}
