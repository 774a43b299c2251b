#pragma once
// What a map painter asks when a map comes out wrong: which terrain each sampled pixel
// becomes, and which colours match no terrain slot at all (they are written as ocean).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>
#include "map/nearest_colours.h"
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

// The unmatched colours worth listing: a picture may hold millions of different colours,
// and a list of all of them helps nobody.
struct UnmatchedSummary {
    std::vector<UnmatchedColour> listed;  // the most frequent, most first; ties in order of appearance
    int64_t otherColours = 0;             // the colours not listed
    int64_t otherPixels = 0;              // and their sampled pixels
};
constexpr size_t listedUnmatchedColours = 50;
UnmatchedSummary summariseUnmatched(const MapCheck& check, size_t most = listedUnmatchedColours);

// A colour of no slot that lies near one (within the tolerance of --nearest, not equal): a
// 16-bit copy of a map, or a paint program's colour profile, gives many of them, and
// --nearest would match each to `nearest` of the colours it was asked of.
struct NearMissColour {
    UnmatchedColour colour;
    NearestColour nearest;
};
// Of the unmatched colours, those within `within` of one of `colours`; most pixels first, ties
// in the order given.
std::vector<NearMissColour> nearMissColours(const std::vector<UnmatchedColour>& unmatched,
                                            const std::vector<MatchedColour>& colours,
                                            double within = defaultNearestWithin);
