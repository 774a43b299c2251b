#pragma once
// The marks of a last-edition scenario's features drawn over the flat view at a zoom: river
// edges, numbered start locations, resources, goody huts and barbarian camps. The command
// line's "render --show-features" draws the whole map with them; the window can draw only
// the part it shows, into a buffer of that part, since the target's origin says where in
// the view it lies.
//
// Geometry of the flat view at zoom z (README, "Features on the map"): tile (x, y) covers
// columns x z to (x + 2) z - 1 and rows y z to (y + 1) z - 1, so it shares a whole side with
// its E and W corner neighbours and half of its top (bottom) side with its NW and NE (SW and
// SE) edge neighbours.
//   - A river edge is a stroke along that half side: NW and NE on the boundary row y z,
//     SW and SE on (y + 1) z; NW and SW over the left half's columns, NE and SE over the
//     right half's. The stroke is t = z / 4 pixels thick from zoom 8 (the t / 2 rows above
//     the boundary and the rest below it), and one pixel below it at zoom 1 to 4 (the top row
//     of the southern tile).
//   - Where a river turns or crosses at a tile's E or W corner (its corner bit), a connector
//     of the same thickness runs down the shared side, from the top stroke to the bottom one,
//     so that the river stays one line.
//   - From zoom 8 each item is a 7 x 7 mark of z / 8 pixel cells, outlined in black: a
//     resource in the tile's left half (square: strategic, diamond: luxury, triangle: bonus,
//     circle: a resource the default rules do not name), a hut or a camp in the right half,
//     each at z / 16 from the half's top-left; a start is its number in white on red, centred
//     on the tile.
//   - At zoom 1 to 4 a resource is a block of max(1, z / 2) pixels centred in the tile's left
//     half (the same in the right half for a hut or a camp), and a start fills its tile red
//     under the other marks.
#include <cstdint>
#include <string>
#include <vector>
#include "gamefiles/last_edition_scenario.h"
#include "image/image.h"

// The zooms of the flat view: the window's 1, 2 and 4 and, for a closer look at the features,
// 8 and 16.
bool isViewZoom(int32_t zoom);
// From this zoom on the marks have shapes and the starts their numbers.
constexpr int32_t fullMarksZoom = 8;

enum class FeatureMark { river, start, strategic, luxury, bonus, otherResource, goodyHut, barbarianCamp };

struct FeatureMarkStyle {
    FeatureMark mark;
    ColourRef colour;
    std::string name;  // as the legend names it
};

// What the map's marks are, each once, in the legend's order: river, start, the resources by
// their index, hut, camp; only those the map holds.
std::vector<FeatureMarkStyle> featureMarksOf(const LastEditionScenario& map);

// Every colour the marks and their samples can be drawn in, each once: what a palette must
// hold beside the terrain's.
std::vector<ColourRef> featureMarkColours();

// Draws the map's marks over target, which holds the flat view at zoom from the view's pixel
// (originX, originY) on: target pixel (i, j) is view pixel (originX + i, originY + j). Only
// the tiles that reach target are visited; pixels outside it are left out.
void drawFeatureMarks(Image& target, int32_t originX, int32_t originY, const LastEditionScenario& map, int32_t zoom);

// One mark as drawFeatureMarks draws it at zoom 8, on the tile whose top-left is (left, top):
// the legend's samples. A start shows the number 1, a river its NE edge and connector.
void drawMarkSample(Image& target, int32_t left, int32_t top, const FeatureMarkStyle& style);
