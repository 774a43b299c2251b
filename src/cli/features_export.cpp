#include "cli/features_export.h"
#include <iostream>
#include "biq/default_rules.h"
#include "biq/scenario_features_layer.h"
#include "biq/feature_counts_text.h"
#include "cli/output_checks.h"
#include "platform/platform.h"

bool exportFeaturesLayer(const std::string& path, const std::string& file, const std::vector<uint8_t>& bytes,
                         FileKind kind, int32_t width, int32_t height) {
    const ScenarioFeatures read = readScenarioFeatures(bytes, kind == FileKind::scenario, width, height);
    if (!read.features) {
        std::cerr << "tilewerk: " << file << ": " << read.whyNot << ", so its features are not read; " << path
                  << " is empty\n";
    } else if (read.resourcesLeftOut) {
        std::cerr << "tilewerk: " << file << " numbers its resources in rules of its own (" << read.resourceTypes
                  << " kinds, not the default rules' " << defaultResourceTypes << "); " << path
                  << " leaves them out\n";
    }
    const FeaturesLayerFile layer = featuresLayerFile(read.features, width, height);
    std::string whyNot = "the bitmap could not be made";
    if (layer.bmp.empty() || !platform::replaceFile(path, layer.bmp, whyNot)) {
        reportCannotWrite(path, whyNot);
        return false;
    }
    if (layer.itemsNotShown > 0)
        std::cerr << "tilewerk: " << layer.itemsNotShown
                  << " items share a tile with another (a resource with a goody hut or camp, or a hut with a camp); "
                  << path << " shows one item a tile\n";
    std::cout << "Wrote " << path << " (" << featureCountsText(layer.counts) << ")\n";
    return true;
}
