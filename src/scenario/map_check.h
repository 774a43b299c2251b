#pragma once
// What a map painter asks when a map comes out wrong: which terrain each sampled pixel
// becomes, and which colours match no terrain slot at all (they are written as ocean).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>
#include "map/surface.h"

struct UnmatchedColour {
    ColourRef colour;
    int64_t count;
    int32_t firstX;  // first sampled position, in writing order
    int32_t firstY;
};

struct MapCheck {
    std::array<int64_t, 14> slotCounts{};
    std::vector<UnmatchedColour> unmatched;  // in order of first appearance
};

// Looks at exactly the pixels the writer samples: even columns of every row.
MapCheck checkMap(const Surface& terrain);
