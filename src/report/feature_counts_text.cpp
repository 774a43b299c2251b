/*
 * Counts what a map's features hold and words the counts, with counted supplying the singular or
 * plural that other report texts use too.
 */
#include "report/feature_counts_text.h"

std::string counted(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

FeatureCounts countFeatures(const MapFeatures& features) {
    FeatureCounts counts;
    // The comparison adds 1 or 0 for each entry.
    for (int32_t r : features.resources) counts.resources += r != noResource;
    counts.starts = features.starts.size();
    for (uint32_t o : features.overlays) {
        // The overlay bits are tested separately, so a tile carrying both counts once as a hut and
        // once as a camp.
        counts.goodyHuts += (o & overlayGoodyHut) != 0;
        counts.barbarianCamps += (o & overlayBarbarianCamp) != 0;
    }
    for (uint8_t r : features.rivers) counts.riverTiles += r != 0;
    return counts;
}

std::string featureCountsText(const FeatureCounts& c, const std::string& startsNote) {
    return counted(c.resources, "resource", "resources") + ", " +
           counted(c.starts, "start location", "start locations") + startsNote + ", " +
           counted(c.goodyHuts, "goody hut", "goody huts") + ", " +
           counted(c.barbarianCamps, "barbarian camp", "barbarian camps") + ", rivers on " +
           counted(c.riverTiles, "tile", "tiles");
}
