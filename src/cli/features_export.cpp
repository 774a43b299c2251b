#include "cli/features_export.h"
#include <iostream>
#include "biq/default_rules.h"
#include "biq/scenario_features_layer.h"
#include "biq/feature_counts_text.h"
#include "cli/output_checks.h"
#include "cli/warnings.h"
#include "platform/platform.h"

bool exportFeaturesLayer(const std::string& path, const std::string& file,
                         const std::optional<LastEditionScenarioRead>& scenario, int32_t width, int32_t height) {
    const ScenarioFeatures read = scenarioFeaturesOf(scenario, width, height);
    if (!read.features) {
        warn(file, read.whyNot + ", so its features are not read; " + path + " is empty");
    } else if (read.resourcesLeftOut) {
        warn(file, "the file numbers its resources in rules of its own (" + std::to_string(read.resourceTypes) +
                       " kinds, not the default rules' " + std::to_string(defaultResourceTypes) + "); " + path +
                       " leaves them out");
    }
    const FeaturesLayerFile layer = featuresLayerFile(read.features, width, height);
    std::string whyNot = "the bitmap could not be made";
    if (layer.bmp.empty() || !platform::replaceFile(path, layer.bmp, whyNot)) {
        reportCannotWrite(path, whyNot);
        return false;
    }
    if (layer.itemsNotShown > 0)
        warn(file, std::to_string(layer.itemsNotShown) +
                       " items share a tile with another (a resource with a goody hut or camp, or a hut with a camp); " +
                       path + " shows one item a tile");
    std::cout << "Wrote " << path << " (" << featureCountsText(layer.counts) << ")\n";
    return true;
}
