/*
 * Gives a command the options for drawing a map's features, checks how they combine, and builds
 * the scenario that convert would write of a bitmap so that it can be rendered. Options are
 * registered first, then featureRenderProblem judges them against the kind of the file, and
 * loadScenarioPreview does the work for a bitmap. The preview scenario is made in memory and
 * loaded from its bytes.
 */
#include "cli/feature_render.h"
#include <iostream>
#include "biq/last_scenario_build.h"
#include "cli/game_file_loading.h"
#include "cli/last_options_reading.h"
#include "cli/scenario_refusal.h"

// The options are bound by reference, so the caller must keep them alive until the parse is over.
void addFeatureRenderOptions(CLI::App& command, FeatureRenderOptions& options) {
    command.add_flag("--show-features", options.show,
                     "draw a last-edition scenario's rivers, start locations, resources, goody huts and barbarian "
                     "camps over the map");
    command.add_flag("--legend", options.legend, "with --show-features: add a strip naming every mark and colour");
    command.add_option("--edition", options.edition,
                       "last: render a terrain bitmap as the last-edition scenario convert would write of it, with "
                       "convert's options")
        ->check(CLI::IsMember({"last"}));
    addLastEditionOptions(command, options.later);
    addFeaturesOptions(command, options.features);
}

// Returns the first problem found, or none. The order counts: once the kind has been checked
// against preview(), the last test can take a preview to be one of a bitmap.
std::optional<std::string> featureRenderProblem(const FeatureRenderOptions& options, FileKind kind) {
    if (options.legend && !options.show) return "--legend names the marks of --show-features, which it needs";
    if (options.show && kind == FileKind::bitmap && !options.preview())
        return "--show-features draws a last-edition scenario's features: for a terrain bitmap, the scenario "
               "convert would write of it with --edition last";
    if (options.preview() && kind != FileKind::bitmap) return "--edition last renders a terrain bitmap (.bmp or .png)";
    if (!options.preview() && (options.later.given() || options.features.given()))
        return "convert's last-edition options are for a terrain bitmap rendered with --edition last";
    if (options.preview()) return lastUsageProblem(options.later, options.features);
    return std::nullopt;
}

std::optional<GameFileLoad> loadScenarioPreview(const std::string& path, const FeatureRenderOptions& options,
                                                const NearestOptions& nearest) {
    std::optional<Surface> terrain = readBitmapSurface(path);
    if (!terrain) return std::nullopt;
    // Called for its effect on the terrain; the counts it returns are not needed for a picture. It
    // must come before the options are read and the scenario is built.
    matchAsAsked(*terrain, nearest, true);
    const std::optional<LastEditionOptions> later = readLastOptions(options.later, options.features, *terrain, path);
    if (!later) return std::nullopt;
    LastScenarioBuild build = buildLastScenario(*terrain, *later);
    // No bytes means that the map was refused, and the report holds what reportRefusal tells the
    // user.
    if (build.bytes.empty()) {
        reportRefusal(build.report, options.features, path);
        return std::nullopt;
    }
    // The built bytes are read back as a scenario file would be, under the bitmap's path, so the
    // caller gets the same GameFileLoad as for a real scenario.
    return loadMapFile(path, std::move(build.bytes), FileKind::scenario);
}
