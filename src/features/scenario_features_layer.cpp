/*
 * Turns a game file's bytes into map features, and map features into a bitmap layer. Reading ends
 * either with features set or with the reason in whyNot. Drawing is a separate step that also
 * accepts absent features.
 */
#include "features/scenario_features_layer.h"
#include "features/default_rules.h"
#include "features/features_layer.h"
#include "biq/last_map_of_game_file.h"
#include "features/last_scenario_features.h"
#include "gamefiles/game_file_unpacking.h"
#include "image/bmp_encoder.h"

ScenarioFeatures scenarioFeaturesOf(const std::optional<LastEditionScenarioRead>& read, int32_t width, int32_t height) {
    ScenarioFeatures result;
    if (!read) {
        result.whyNot = "it is a saved game";
        return result;
    }
    // The outer optional is empty for a saved game; here a read was made but gave no scenario.
    if (!read->scenario) {
        result.whyNot = scenarioReadText(*read);
        return result;
    }
    const LastEditionScenario& file = *read->scenario;
    // Both sides must match, not just the tile count: 100 x 80 is refused for 80 x 100.
    if (file.width != width || file.height != height) {
        result.whyNot = "its tile records are for a map of " + std::to_string(file.width) + " x " +
                        std::to_string(file.height) + ", not of the terrain's " + std::to_string(width) + " x " +
                        std::to_string(height);
        return result;
    }
    result.resourceTypes = file.resourceTypes;
    // Not a failure: the features are still returned with this flag set.
    result.resourcesLeftOut = !usesDefaultResources(file);
    result.features = mapFeaturesOfFile(file);
    return result;
}

ScenarioFeatures readScenarioFeatures(const std::vector<uint8_t>& bytes, bool isScenario, int32_t width,
                                      int32_t height) {
    // Returns before the unpacking, which a saved game does not need here.
    if (!isScenario) return scenarioFeaturesOf(std::nullopt, width, height);
    const UnpackedGameFile file(bytes.data(), bytes.size());
    return scenarioFeaturesOf(readLastEditionScenario(file.data(), file.size()), width, height);
}

FeaturesLayerFile featuresLayerFile(const std::optional<MapFeatures>& features, int32_t width, int32_t height) {
    FeaturesLayerFile file;
    const MapFeatures none;
    // Binds without copying, so none must live as long as drawn.
    const MapFeatures& drawn = features ? *features : none;
    const std::optional<FeaturesLayerDrawing> drawing = drawFeaturesLayer(drawn, width, height);
    // The empty bmp tells the caller of the failure; the counts stay unfilled too.
    if (!drawing) return file;
    file.bmp = encodeMarkedBmp24(drawing->image);
    file.itemsNotShown = drawing->itemsNotShown;
    file.counts = countFeatures(drawn);
    return file;
}
