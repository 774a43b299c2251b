// tilewerk mirror: completes the painted part of a map (a half or a quarter) into a symmetric
// map, in tile space (map/mirror_plan.h), and its features layer with it. Its outputs are
// bitmaps of Tilewerk's own, marked as export's are, so a second run may replace them while
// a bitmap the user painted is kept unless --force.
#include <iostream>
#include <memory>
#include <optional>
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/features_options.h"
#include "cli/game_file_loading.h"
#include "cli/output_checks.h"
#include "features/mirrored_features.h"
#include "features/scenario_features_layer.h"
#include "image/bmp_encoder.h"
#include "map/mirror_plan.h"
#include "map/mirrored_surface.h"
#include "platform/platform.h"
#include "report/feature_counts_text.h"

namespace {

// The command line of one mirror run. Empty features and featuresOutput mean that the options were
// left out, and runMirror relies on that.
struct MirrorOptions {
    std::string map;
    std::string axis;
    std::string output;
    std::string features;        // --features: the map's features layer
    std::string featuresOutput;  // --features-output: where its mirrored copy goes
    std::string wrap = "x";
    bool force = false;
};

// Writes one encoded bitmap, or says on stderr why it could not and returns false, so callers only
// have to pass the failure on.
bool writeBitmap(const std::string& path, const std::vector<uint8_t>& bmp) {
    // This first reason stands for an empty bmp, where the && stops before replaceFile; otherwise
    // replaceFile is given whyNot for its own reason.
    std::string whyNot = "the bitmap could not be made";
    if (!bmp.empty() && platform::replaceFile(path, bmp, whyNot)) return true;
    reportCannotWrite(path, whyNot);
    return false;
}

// Returns the exit status of the command. Checks of the options and output paths come first, then
// the map and its layer are read and checked, and only then is anything written, so a refused size
// or an unreadable layer leaves the outputs as they were.
int runMirror(const MirrorOptions& o) {
    // True when exactly one of the two is empty: a layer without a place for its copy, or a place
    // without a layer.
    if (o.features.empty() != o.featuresOutput.empty()) {
        std::cerr << "tilewerk mirror: --features and --features-output go together: the layer to mirror and where "
                     "its mirrored copy goes; see tilewerk mirror --help\n";
        return usageErrorStatus;
    }
    const std::optional<MirrorAxis> axis = mirrorAxisNamed(o.axis);
    if (!axis) return usageErrorStatus;  // the option's check has refused it already
    std::vector<PlannedOutput> outputs{{o.output, OutputKind::bitmap}};
    if (!o.featuresOutput.empty()) outputs.push_back({o.featuresOutput, OutputKind::bitmap});
    // checkOutputs returns 0 when the outputs may be written, so any other status ends the run. It
    // also refuses an output that is one of the inputs, and passes over o.features when that is
    // empty.
    if (const int status =
            checkOutputs("mirror", outputs, {o.map, o.features}, o.force ? Replacing::anyFile : Replacing::onlyMarked))
        return status;

    const std::optional<Surface> map = readBitmapSurface(o.map);
    if (!map) return 1;
    if (const std::optional<std::string> problem = mirrorSizeProblem(*axis, map->width, map->height)) {
        std::cerr << "tilewerk: cannot mirror " << o.map << " with --axis " << o.axis << ": " << *problem
                  << "; nothing written\n";
        return 1;
    }
    // An empty painted is no error by itself, since --features may be left out; status is what
    // tells that a layer could not be used.
    int status = 0;
    FeaturesOptions layer;
    layer.layer = o.features;
    const std::optional<MapFeatures> painted = layer.readLayer(*map, o.map, status);
    if (status != 0) return status;

    // The one plan serves both the terrain and the features layer, so the two are mirrored by the
    // same pairing of tiles.
    const MirrorPlan plan = planMirror(TileGrid(map->width, map->height, o.wrap == "x"), *axis);
    Surface mirrored = mirroredSurface(*map, plan);
    // The pixels are moved out of mirrored here, so the lines below take the size from map.
    if (!writeBitmap(o.output, encodeMarkedBmp24(Image{mirrored.width, mirrored.height, std::move(mirrored.pixels)})))
        return 1;
    std::cout << "Wrote " << o.output << " (" << map->width << "x" << map->height << ", --axis " << o.axis << ": "
              << mirrorPartName(*axis) << ", " << counted(plan.sourceTiles, "tile", "tiles") << ", mirrored onto "
              << counted(plan.imageTiles, "tile", "tiles") << "; " << counted(plan.unpairedTiles, "tile", "tiles")
              << " without a partner kept)\n";
    if (!painted) return 0;
    const FeaturesLayerFile file = featuresLayerFile(mirroredFeatures(*painted, plan), map->width, map->height);
    // The mirrored map is already written by now; a failure here returns 1 but leaves that file in
    // place.
    if (!writeBitmap(o.featuresOutput, file.bmp)) return 1;
    std::cout << "Wrote " << o.featuresOutput << " (" << featureCountsText(file.counts) << ")\n";
    return 0;
}

}  // namespace

// The callback runs during parsing, after this function has returned, so it holds a shared_ptr to
// the options by value. status is captured by reference and must outlive the parse, as the one in
// main does.
void addMirrorCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<MirrorOptions>();
    CLI::App* command = app.add_subcommand(
        "mirror", "Complete the painted half or quarter of a terrain bitmap into a symmetric map, tile by tile");
    command->add_option("MAP", options->map, "terrain bitmap (.bmp) whose part to mirror")->required();
    command
        ->add_option("--axis", options->axis,
                     "lr: the left half mirrored onto the right; tb: the top half onto the bottom; rot180: the left "
                     "half turned onto the right; quad: the top-left quarter onto the other three")
        ->required()
        ->check(CLI::IsMember({"lr", "tb", "rot180", "quad"}));
    command->add_option("-o,--output", options->output, "bitmap (.bmp) to write")->required();
    command->add_option("--features", options->features,
                        "the map's features layer (.bmp of the map's size), mirrored with it");
    command->add_option("--features-output", options->featuresOutput,
                        "bitmap (.bmp) to write the mirrored features layer to");
    command
        ->add_option("--wrap", options->wrap,
                     "none or x (default x, as convert): whether the map wraps east-west, where the last tile of "
                     "each odd row meets the first")
        ->check(CLI::IsMember({"none", "x"}));
    command->add_flag("--force", options->force,
                      "replace existing bitmaps that look painted: not written by Tilewerk, or saved since");
    command->callback([options, &status] { status = runMirror(*options); });
}
