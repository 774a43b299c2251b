#pragma once
// The luxuries of the automatic resources, so that the map has as many kinds as its terrain
// allows and none crowds out the others:
//   - kind first: each cluster goes to the kind with fewest tiles so far that still has a
//     free tile below its terrain's target beside another such tile, then to the first such
//     tile of the layout's order; a cluster of two or three, until the luxuries are a fifth of
//     the land's resources or no kind has room;
//   - then no kind holds more than a quarter of the luxury tiles where five kinds or more
//     have room for a cluster of two on the map (two open tiles side by side that allow it),
//     no more than half where two to four have: the largest kind gives tiles back, lone
//     tiles and the ends of rows of three first, then pairs, until it holds no more, but
//     never a kind's last tile nor a start's last luxury within luxuryReach (each start's
//     share comes first). Where one kind alone has room there is no cap: it would leave
//     that kind a tile or two.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "features/resource_layout.h"

constexpr int32_t firstLuxury = 8, luxuryKinds = 8;  // the default rules' luxuries are 8-15
constexpr int32_t luxuryReach = 7;                   // each start has a luxury this near

// The luxury kinds with room for a cluster of two among the layout's open tiles.
int32_t luxuryKindsWithRoom(const ResourceLayout& layout);

void placeLuxuries(ResourceLayout& layout);

// kindsWithRoom: luxuryKindsWithRoom before any was placed.
void keepLuxuriesFromCrowding(ResourceLayout& layout, const std::vector<size_t>& starts, int32_t kindsWithRoom);
