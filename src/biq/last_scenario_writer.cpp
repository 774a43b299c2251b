#include "biq/last_scenario_writer.h"
#include <new>
#include "biq/last_map_of_game_file.h"
#include "biq/last_scenario_build.h"
#include "map/loaded_game_map.h"
#include "platform/platform.h"

namespace {

LaterScenarioReport replaceWith(const std::string& path, LaterScenarioBuild build) {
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
LaterScenarioOptions keepingFeatures(const LoadedGameMap& loaded, LaterScenarioOptions options) {
    const std::optional<LastEditionScenario>& features = loaded.features;
    if (!features || features->width != loaded.codes.width() || features->height != loaded.codes.height()) return options;
    return optionsKeepingFeatures(*features, std::move(options));
}

}  // namespace

bool writeLaterScenario(const std::string& path) {
    if (!loadedGameMap) return writeShownLaterScenario(path, LaterScenarioOptions{}).written;
    // The loaded file's own world settings, and its features where it holds them.
    LaterScenarioOptions options = laterOptionsLike(loadedGameMap->world);
    try {
        if (coversPicture(loadedGameMap->codes)) options = keepingFeatures(*loadedGameMap, std::move(options));
    } catch (const std::bad_alloc&) {
        return false;  // nothing written, the earlier file unchanged
    }
    return writeShownLaterScenario(path, options).written;
}

LaterScenarioReport writeShownLaterScenario(const std::string& path, const LaterScenarioOptions& options) {
    if (!loadedGameMap || !coversPicture(loadedGameMap->codes)) return writeLaterScenario(path, terrainSurface, options);
    try {
        return replaceWith(path, buildLaterScenario(laterMapOfTiles(loadedGameMap->codes), options));
    } catch (const std::bad_alloc&) {
        LaterScenarioReport nothing;  // nothing written, the earlier file unchanged
        nothing.refusal = "not enough memory to build the scenario";
        return nothing;
    }
}

LaterScenarioReport writeLaterScenario(const std::string& path, const Surface& terrain,
                                       const LaterScenarioOptions& options) {
    return replaceWith(path, buildLaterScenario(terrain, options));
}
