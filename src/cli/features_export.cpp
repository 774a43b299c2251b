/*
 * Draws the features found in a scenario into a bitmap of the map's size and writes it to the
 * path, with remarks as warnings and the counts on stdout.
 */
#include "cli/features_export.h"
#include <iostream>
#include "report/features_report.h"
#include "features/scenario_features_layer.h"
#include "report/feature_counts_text.h"
#include "cli/output_checks.h"
#include "cli/warnings.h"
#include "platform/platform.h"

bool exportFeaturesLayer(const std::string& path, const std::string& file,
                         const std::optional<LastEditionScenarioRead>& scenario, int32_t width, int32_t height) {
    const ScenarioFeatures read = scenarioFeaturesOf(scenario, width, height);
    // Missing features are no failure: the warning gives the reason and the empty layer is still
    // written.
    if (!read.features) {
        warn(file, read.whyNot + ", so its features are not read; " + path + " is empty");
    } else if (read.resourcesLeftOut) {
        warnOf(ownResourceRulesLine(read.resourceTypes, file, path));
    }
    const FeaturesLayerFile layer = featuresLayerFile(read.features, width, height);
    // Stands as the reason when the bitmap is empty, since replaceFile is then not called;
    // otherwise replaceFile gets it to fill.
    std::string whyNot = "the bitmap could not be made";
    if (layer.bmp.empty() || !platform::replaceFile(path, layer.bmp, whyNot)) {
        reportCannotWrite(path, whyNot);
        return false;
    }
    if (layer.itemsNotShown > 0) warnOf(itemsNotShownLine(layer.itemsNotShown, file, path));
    std::cout << "Wrote " << path << " (" << featureCountsText(layer.counts) << ")\n";
    return true;
}
