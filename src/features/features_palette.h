#pragma once
// The colours of the features layer: a second bitmap of the map's size that holds, beside
// the terrain, each tile's resource, goody hut or barbarian camp, its start location and its
// river edges. A tile is a horizontal pair of pixels, as in the terrain bitmap:
//   - the left pixel holds the tile's item: one of the 26 resources of the default rules,
//     a goody hut or a barbarian camp;
//   - the right pixel holds the start location and the river edges along the tile's sides:
//     a colour for each set of edges (NE, SE, SW, NW), with or without a start.
// Any other colour, the white background above all, means nothing. So a stroke of a brush
// two pixels wide always marks one tile: however it lies on the pairs, it covers exactly one
// left and one right pixel, and a pixel's colour counts only where it belongs.
//
// The colours are fixed (no palette image is read for them):
//   - river edges e (bits NE 1, SE 2, SW 4, NW 8), e = a + 4b: (30 + 60a, 30 + 60b, 255),
//     blue for a river along the one edge NE or SE, lighter as edges add up;
//   - a start with river edges e: (220, 50a, 50b), red for a start alone;
//   - items: the table in features_palette.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include "image/colour.h"

constexpr ColourRef featuresBackground = whiteColour;

// The left pixel's items: 0-25 the resources of the default rules, then these two.
constexpr int32_t itemGoodyHut = 26;
constexpr int32_t itemBarbarianCamp = 27;
constexpr int32_t featureItemCount = 28;

const char* featureItemName(int32_t item);  // "Horses" ... "Tobacco", "Goody hut", "Barbarian camp"
ColourRef featureItemColour(int32_t item);
// The item of a colour, none for a colour of no item.
std::optional<int32_t> featureItemOfColour(ColourRef colour);

// The right pixel: a start location and the river edges, as the river byte's edge bits
// (riverEdgeNE, riverEdgeSE, riverEdgeSW, riverEdgeNW; corner bits are not painted).
struct StartAndRiver {
    bool start = false;
    uint8_t edges = 0;
    bool operator==(const StartAndRiver& o) const { return start == o.start && edges == o.edges; }
};
constexpr uint8_t riverEdgeBits = 0x02 | 0x08 | 0x20 | 0x80;
// The colour of a start and edges; the background for neither.
ColourRef startAndRiverColour(StartAndRiver what);
// What a colour marks; none for a colour that is not one of them (the background included).
std::optional<StartAndRiver> startAndRiverOfColour(ColourRef colour);
