#pragma once
// The scenario reader's walk of every version after 2.x (the first edition's 3.x and 4.x,
// the second and the last edition), as a function of the bytes. See docs/formats.md,
// "Finding sections", "TILE records (earlier editions)" and "TILE records (last edition)".
#include <cstddef>
#include <cstdint>
#include "gamefiles/map_rebuild.h"

// Finds "WCHR", "WMAP" and "TILE" sections at any byte offset, each taken only when its head
// is plausible: "WCHR" of count 1 and length 52 (mapSizeIndex at 60, any value stored);
// "WMAP" of count 1 and a length of at least 164 that the file holds, whose world block
// (at 16 + 4R, R the int32 at 12) lies inside it (height at +4, width at +24); "TILE" whose
// first record has a known layout. Each "TILE" section renews the surfaces at width x height
// and draws its records, stepped by their own length fields, until its count is reached, a
// record of an unknown length comes, or the file cuts one off. The next window starts after
// what a taken section read. Each tile shows the terrain its code names (CodeReading::namedTerrain).
// Returns the size of the final copy (0 x 0 without a "WMAP").
SurfaceSize decodeLaterVersionScenario(const uint8_t* data, size_t size, MapTarget target, int32_t& mapSizeIndex);
