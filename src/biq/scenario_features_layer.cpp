/*
 * Reads the map features of a scenario file and draws features as a bitmap layer.
 * readScenarioFeatures accepts only a file whose map has the caller's width and height, and
 * otherwise returns a reason in whyNot instead of features. featuresLayerFile turns a set of
 * features, or none, into an encoded bitmap with its counts.
 */
#include "biq/scenario_features_layer.h"
#include "biq/default_rules.h"
#include "biq/features_layer.h"
#include "biq/later_map_of_game_file.h"
#include "biq/later_scenario_features.h"
#include "gamefiles/game_edition.h"
#include "gamefiles/game_file_unpacking.h"
#include "gamefiles/last_edition_features.h"
#include "image/bmp_encoder.h"

namespace {

// Why a file gives no features.
std::string whyNone(const std::vector<uint8_t>& bytes, bool isScenario) {
    if (!isScenario) return "it is a saved game";
    const UnpackedGameFile file(bytes.data(), bytes.size());
    const Edition edition = scenarioEdition(file.data(), file.size());
    if (edition != Edition::last)
        return edition == Edition::unknown ? "it has no scenario header of the last edition"
                                           : std::string("it is a scenario of the ") + editionName(edition) + " edition";
    // Also the answer for a last-edition scenario whose records were read but whose width or
    // height differs from the caller's.
    return "its tile records are not the last edition's 45-byte records of the whole map";
}

}  // namespace

ScenarioFeatures readScenarioFeatures(const std::vector<uint8_t>& bytes, bool isScenario, int32_t width,
                                      int32_t height) {
    ScenarioFeatures result;
    std::optional<LastEditionFeatures> read;
    if (isScenario) read = readLastEditionFeatures(bytes.data(), bytes.size());
    // Features of another map size are dropped here, so they take the same path as a file that
    // could not be read.
    if (read && (read->width != width || read->height != height)) read.reset();
    if (!read) {
        result.whyNot = whyNone(bytes, isScenario);
        return result;
    }
    result.resourceTypes = read->resourceTypes;
    result.resourcesLeftOut = !usesDefaultResources(*read);
    result.features = mapFeaturesOfFile(*read);
    return result;
}

FeaturesLayerFile featuresLayerFile(const std::optional<MapFeatures>& features, int32_t width, int32_t height) {
    FeaturesLayerFile file;
    const MapFeatures none;
    // Without features an empty set is drawn, so the caller still gets a layer of the map's size
    // wherever one can be drawn.
    const MapFeatures& drawn = features ? *features : none;
    const std::optional<FeaturesLayerDrawing> drawing = drawFeaturesLayer(drawn, width, height);
    if (!drawing) return file;
    file.bmp = encodeMarkedBmp24(drawing->image);
    file.itemsNotShown = drawing->itemsNotShown;
    file.counts = countFeatures(drawn);
    return file;
}
