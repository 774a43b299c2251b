#pragma once
// "188 resources, 8 start locations, 25 goody huts, 0 barbarian camps, rivers on 267 tiles":
// how convert, check and export name what a map's features hold.
#include <cstddef>
#include <string>
#include "features/map_features.h"

struct FeatureCounts {
    size_t resources = 0;
    size_t starts = 0;
    size_t goodyHuts = 0;
    size_t barbarianCamps = 0;
    size_t riverTiles = 0;  // tiles whose river byte is not 0
};

FeatureCounts countFeatures(const MapFeatures& features);
// startsNote, when not empty, follows the start locations' count: " (score ...)".
std::string featureCountsText(const FeatureCounts& counts, const std::string& startsNote = "");
// "1 tile", "2 tiles".
std::string counted(size_t n, const char* one, const char* many);
