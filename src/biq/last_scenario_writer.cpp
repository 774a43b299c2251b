#include "biq/last_scenario_writer.h"
#include <new>
#include "biq/last_map_of_game_file.h"
#include "biq/last_scenario_build.h"
#include "map/loaded_game_map.h"
#include "platform/platform.h"

namespace {

LastScenarioReport replaceWith(const std::string& path, LastScenarioBuild build) {
    if (!build.bytes.empty() && !platform::replaceFile(path, build.bytes, build.report.writeError)) {
        if (build.report.writeError.empty()) build.report.writeError = "the write failed";
    } else {
        build.report.written = !build.bytes.empty();
    }
    return build.report;
}

// A grid that does not cover the picture is one whose memory ran out while the file was
// read: then the picture's colours are all there is of the terrain.
bool coversPicture(const TileCodeGrid& codes) {
    return codes.width() == terrainSurface.width && codes.height() == terrainSurface.height;
}

// The loaded file's features as the writer keeps them, when they are of its map's size.
LastEditionOptions keepingFeatures(const LoadedGameMap& loaded, LastEditionOptions options) {
    const std::optional<LastEditionScenario>& features = loaded.features;
    if (!features || features->width != loaded.codes.width() || features->height != loaded.codes.height()) return options;
    return optionsKeepingFeatures(*features, std::move(options));
}

}  // namespace

bool writeLastScenario(const std::string& path) {
    if (!loadedGameMap) return writeShownLastScenario(path, LastEditionOptions{}).written;
    // The loaded file's own world settings, and its features where it holds them.
    LastEditionOptions options = lastOptionsLike(loadedGameMap->world);
    try {
        if (coversPicture(loadedGameMap->codes)) options = keepingFeatures(*loadedGameMap, std::move(options));
    } catch (const std::bad_alloc&) {
        return false;  // nothing written, the earlier file unchanged
    }
    return writeShownLastScenario(path, options).written;
}

LastScenarioReport writeShownLastScenario(const std::string& path, const LastEditionOptions& options) {
    if (!loadedGameMap || !coversPicture(loadedGameMap->codes)) return writeLastScenario(path, terrainSurface, options);
    try {
        return replaceWith(path, buildLastScenario(lastMapOfTiles(loadedGameMap->codes), options));
    } catch (const std::bad_alloc&) {
        LastScenarioReport nothing;  // nothing written, the earlier file unchanged
        nothing.refusal = "not enough memory to build the scenario";
        return nothing;
    }
}

LastScenarioReport writeLastScenario(const std::string& path, const Surface& terrain,
                                       const LastEditionOptions& options) {
    return replaceWith(path, buildLastScenario(terrain, options));
}
