#pragma once
// A game file's features as a features layer: what "tilewerk export FILE --features LAYER"
// writes beside the terrain bitmap and the window's "Export Map as Bitmap..." beside its
// bitmap, and what a loaded last-edition scenario keeps when it is written again. A
// last-edition scenario gives its start locations, goody huts, barbarian camps, river edges
// and bonus grassland, and its resources when it numbers them as the default rules do; every other file
// gives none, and the reason.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "report/feature_counts_text.h"
#include "features/map_features.h"
#include "gamefiles/last_edition_scenario.h"

struct ScenarioFeatures {
    // None when the file's features are not read: whyNot says why.
    std::optional<MapFeatures> features;
    std::string whyNot;
    // The file numbers its resources in rules of its own (resourceTypes kinds): they are left out.
    bool resourcesLeftOut = false;
    int32_t resourceTypes = 0;
};

// From a file's reading as a last-edition scenario (none for a saved game), for a map of
// width x height.
ScenarioFeatures scenarioFeaturesOf(const std::optional<LastEditionScenarioRead>& read, int32_t width, int32_t height);
// The same from a file's bytes (a saved game's give none: isScenario false), unpacked once.
ScenarioFeatures readScenarioFeatures(const std::vector<uint8_t>& bytes, bool isScenario, int32_t width,
                                      int32_t height);

struct FeaturesLayerFile {
    std::vector<uint8_t> bmp;  // empty when the image could not be made
    size_t itemsNotShown = 0;  // tiles whose left pixel shows one of their items only
    FeatureCounts counts;
};
// The layer of those features (empty for none) as a 24-bit bitmap with Tilewerk's mark, so
// that a later export may replace it while a layer the user painted over it is kept.
FeaturesLayerFile featuresLayerFile(const std::optional<MapFeatures>& features, int32_t width, int32_t height);
