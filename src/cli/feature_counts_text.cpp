/*
 * Puts counts of map features into words, choosing singular or plural for each.
 */
#include "cli/feature_counts_text.h"

// Only exactly 1 takes the singular, so zero reads "0 goody huts". The words may include a verb,
// as in "pixel is" and "pixels are".
std::string counted(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string featureCountsText(const FeatureCounts& c) {
    return counted(c.resources, "resource", "resources") + ", " +
           counted(c.starts, "start location", "start locations") + ", " +
           counted(c.goodyHuts, "goody hut", "goody huts") + ", " +
           counted(c.barbarianCamps, "barbarian camp", "barbarian camps") + ", rivers on " +
           counted(c.riverTiles, "tile", "tiles");
}
