#pragma once
// The legend under a render with features: every mark and colour the map shows, each as a
// sample tile drawn at zoom 8 with its name in the built-in font, black on white, the
// entries in rows as wide as the picture allows.
#include <cstdint>
#include <vector>
#include "image/image.h"
#include "preview/feature_marks.h"

// The strip, at least width pixels wide (wider only where one entry needs it). Below zoom 8,
// where the marks are reduced, a first line says how.
Image featureLegend(const std::vector<FeatureMarkStyle>& marks, int32_t width, int32_t zoom);

// The picture with the legend under it, both on white as wide as the wider of them.
Image withLegendBelow(Image&& picture, const Image& legend);
