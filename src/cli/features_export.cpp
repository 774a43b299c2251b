#include "cli/features_export.h"
#include <iostream>
#include "biq/default_rules.h"
#include "biq/features_layer.h"
#include "biq/later_map_of_game_file.h"
#include "cli/feature_counts_text.h"
#include "cli/output_checks.h"
#include "gamefiles/game_edition.h"
#include "gamefiles/game_file_unpacking.h"
#include "gamefiles/last_edition_features.h"
#include "image/bmp_encoder.h"
#include "platform/platform.h"

namespace {

// Why a file gives an empty layer, or none when its features are read.
std::string whyEmpty(const std::vector<uint8_t>& bytes, MapFileKind kind) {
    if (kind == MapFileKind::savedGame) return "it is a saved game";
    const UnpackedGameFile file(bytes.data(), bytes.size());
    const Edition edition = scenarioEdition(file.data(), file.size());
    if (edition != Edition::last)
        return edition == Edition::unknown ? "it has no scenario header of the last edition"
                                           : std::string("it is a scenario of the ") + editionName(edition) + " edition";
    return "its tile records are not the last edition's 45-byte records of the whole map";
}

}  // namespace

bool exportFeaturesLayer(const std::string& path, const std::string& file, const std::vector<uint8_t>& bytes,
                         MapFileKind kind, int32_t width, int32_t height) {
    std::optional<LastEditionFeatures> read;
    if (kind == MapFileKind::scenario) read = readLastEditionFeatures(bytes.data(), bytes.size());
    if (read && (read->width != width || read->height != height)) read.reset();
    MapFeatures features;
    if (!read) {
        std::cerr << "tilewerk: " << file << ": " << whyEmpty(bytes, kind)
                  << ", so its features are not read; " << path << " is empty\n";
    } else {
        if (!usesDefaultResources(*read))
            std::cerr << "tilewerk: " << file << " numbers its resources in rules of its own (" << read->resourceTypes
                      << " kinds, not the default rules' " << defaultResourceTypes << "); " << path
                      << " leaves them out\n";
        features = mapFeaturesOfFile(*read);
    }
    const std::optional<FeaturesLayerDrawing> drawing = drawFeaturesLayer(features, width, height);
    const std::vector<uint8_t> bmp = drawing ? encodeBmp24(drawing->image) : std::vector<uint8_t>{};
    std::string whyNot = "the bitmap could not be made";
    if (bmp.empty() || !platform::replaceFile(path, bmp, whyNot)) {
        reportCannotWrite(path, whyNot);
        return false;
    }
    if (drawing->itemsNotShown > 0)
        std::cerr << "tilewerk: " << drawing->itemsNotShown
                  << " items share a tile with another (a resource with a goody hut or camp, or a hut with a camp); "
                  << path << " shows one item a tile\n";
    std::cout << "Wrote " << path << " (" << featureCountsText(countFeatures(features)) << ")\n";
    return true;
}
