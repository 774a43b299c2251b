#pragma once
// The features palette image ("tilewerk palette --features"): a labelled swatch of every
// colour of the features layer, to pick colours from while painting. The items of the left
// pixel in one column, the start and river colours of the right pixel in the other, and the
// white background, which means nothing. The same bytes on every platform.
#include <cstdint>
#include <string>
#include <vector>
#include "image/image.h"
#include "image/colour.h"

struct FeaturesSwatch {
    ColourRef colour;
    std::string label;  // as drawn, in capitals
    int32_t x, y;       // top-left corner of the swatch
};
constexpr int32_t featuresSwatchWidth = 24;
constexpr int32_t featuresSwatchHeight = 12;

// Every swatch, the items first (26 resources, goody hut, barbarian camp, the background),
// then the start alone, the 15 river edge sets and the 15 sets with a start.
std::vector<FeaturesSwatch> featuresPaletteSwatches();
Image makeFeaturesPaletteImage();
// The lines of text under the swatches: how a tile's edges lie in the bitmap.
std::vector<std::string> featuresPaletteNotes();
// "NE SE" and so on: the names of a river byte's edges, in the order NE, SE, SW, NW.
std::string riverEdgeNames(uint8_t edges);
