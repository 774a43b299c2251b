#pragma once
// The scenario file this tool writes: header, WCHR, WMAP, TILE with one 26-byte record
// per horizontal pair of pixels, CONT (layouts/first_edition.h). Only the map size and the
// terrain bytes vary.
#include <cstdint>
#include <vector>
#include "map/surface.h"

// The whole file for the map size of the given row, sampling terrain at (0, 2, 4 ...) of
// every row and classifying each colour with the current palette.
std::vector<uint8_t> encodeScenario(int32_t sizeIndex, const Surface& terrain);
