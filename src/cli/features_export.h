#pragma once
// export's --features: the features layer of a game file beside its terrain bitmap. A
// last-edition scenario gives its resources (when it numbers them as the default rules do),
// start locations, goody huts, barbarian camps and river edges; every other file an empty
// layer of the map's size, and export says so.
#include <cstdint>
#include <string>
#include <vector>
#include "cli/game_file_loading.h"

// Writes the layer of a width x height map to path; false after one line on stderr when it
// cannot be written.
bool exportFeaturesLayer(const std::string& path, const std::string& file, const std::vector<uint8_t>& bytes,
                         FileKind kind, int32_t width, int32_t height);
