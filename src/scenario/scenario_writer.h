#pragma once
// The scenario file this tool writes: header, WCHR, WMAP, TILE with one 26-byte record
// per horizontal pair of pixels, CONT (layouts/first_edition.h). Only the map size and the
// terrain bytes vary.
#include <cstdint>
#include <string>
#include <vector>
#include "map/surface.h"

// The whole file for the map size of the given row, sampling terrain at (0, 2, 4 ...) of
// every row and classifying each colour with the current palette.
std::vector<uint8_t> encodeScenario(int32_t sizeIndex, const Surface& terrain);

// Writes the scenario of the current map (mapSizeIndex, terrainSurface) to path. Nothing
// happens when mapSizeIndex is not a map size. The file is replaced only once every byte
// is written, so a failed write never leaves a broken scenario in place of the old one.
// Returns whether the file was written; the window ignores it, the command line reports it.
bool writeScenario(const std::string& path);
// The same, with the reason of a failure in whyNot.
bool writeScenario(const std::string& path, std::string& whyNot);
