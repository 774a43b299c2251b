#pragma once
// "188 resources, 8 start locations, 25 goody huts, 0 barbarian camps, rivers on 267 tiles":
// how convert and export name what a map's features hold.
#include <string>
#include "biq/later_scenario_writer.h"

std::string featureCountsText(const FeatureCounts& counts);
// "1 tile", "2 tiles".
std::string counted(size_t n, const char* one, const char* many);
