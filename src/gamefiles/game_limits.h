#pragma once
// How much of a game file the readers are willing to take. A field of a file from a stranger
// may claim anything; these bounds keep the cost of a load in proportion to real games, far
// above what any edition of the game itself can hold.
#include <cstddef>
#include <cstdint>
#include "image/image.h"

// The largest map a game file may set: a picture (two pixels a tile) of at most
// maxGameMapPixels pixels, 1024 x 1024 (4 MB a surface), with no side longer than a
// bitmap's (image.h), so that one field cannot ask for a 64 MB image or a 16384 x 16384
// preview, and the export of any map it reads is a bitmap that the readers take back. Every
// edition stores tile indices in 16-bit fields (fewer than 65,536 tiles, w x h / 2) and its
// editor allows sides of a few hundred (362 is reported as the most the game handles unless
// the other side is small); real maps are at most 256 a side. Every map the last-edition
// writer writes (even sides of at least 16, fewer than 65,536 tiles: from 8190 x 16 to
// 16 x 8190) lies within both bounds, and so does every map of 1 to 1024 a side.
constexpr int64_t maxGameMapPixels = int64_t(1024) * 1024;
constexpr int32_t maxGameMapSide = maxImageSide;
// The side of the largest square map.
constexpr int32_t largestSquareGameMapSide = 1024;

// The most records of each kind that the program-wide lists hold. A game has 32 player slots
// (32 "LEAD" sections in every real save): 4,096 leaders are the saves of 128 loads. A map has
// fewer than 65,536 tiles and no two cities share a tile: 65,536 cities. Real saves hold a few
// thousand units: 262,144 units are four on every tile of the largest map. Past a cap, records
// of that kind are passed over, so a flood of tags costs a scan of the file and no more.
constexpr size_t maxLeaders = 4096;
constexpr size_t maxCities = 65536;
constexpr size_t maxUnits = 262144;

// Whether width x height is a map a game file may set: both sides 1 to maxGameMapSide, and
// at most maxGameMapPixels pixels.
constexpr bool isGameMapSize(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= maxGameMapSide && height <= maxGameMapSide &&
           width * height <= maxGameMapPixels;
}

// Room for the units a file of `fileBytes` could hold, when each takes at least
// `bytesPerUnit` of it, up to the cap: reserved before the walk, so that the list is never
// copied as it grows. Room that is never written costs address space, not memory.
template <typename List>
void reserveUnitsFor(List& units, size_t fileBytes, size_t bytesPerUnit) {
    const size_t most = fileBytes / bytesPerUnit;
    units.reserve(units.size() + (most < maxUnits ? most : maxUnits));
}
