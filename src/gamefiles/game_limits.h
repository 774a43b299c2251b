#pragma once
// How much of a game file the readers are willing to take. A field of a file from a stranger
// may claim anything; these bounds keep the cost of a load in proportion to real games, far
// above what any edition of the game itself can hold.
#include <cstddef>
#include <cstdint>

// The widest and tallest map a game file may set. Every edition stores tile indices in
// 16-bit fields (fewer than 65,536 tiles, w x h / 2) and its editor allows sides of a few
// hundred (362 is reported as the most the game handles unless the other side is small); real
// maps are at most 256 a side. 1024 leaves room for any of them and keeps one surface at
// 4 MB, so one field cannot ask for 64 MB images or a 16384 x 16384 preview. Bitmaps keep the
// image limit of image.h.
constexpr int32_t maxGameMapSide = 1024;

// The most records of each kind that the program-wide lists hold. A game has 32 player slots
// (32 "LEAD" sections in every real save): 4,096 leaders are the saves of 128 loads. A map has
// fewer than 65,536 tiles and no two cities share a tile: 65,536 cities. Real saves hold a few
// thousand units: 262,144 units are four on every tile of the largest map. Past a cap, records
// of that kind are passed over, so a flood of tags costs a scan of the file and no more.
constexpr size_t maxLeaders = 4096;
constexpr size_t maxCities = 65536;
constexpr size_t maxUnits = 262144;

// Whether width x height is a map a game file may set: both sides 1 to maxGameMapSide.
constexpr bool isGameMapSize(int64_t width, int64_t height) {
    return width >= 1 && height >= 1 && width <= maxGameMapSide && height <= maxGameMapSide;
}

// Room for the units a file of `fileBytes` could hold, when each takes at least
// `bytesPerUnit` of it, up to the cap: reserved before the walk, so that the list is never
// copied as it grows. Room that is never written costs address space, not memory.
template <typename List>
void reserveUnitsFor(List& units, size_t fileBytes, size_t bytesPerUnit) {
    const size_t most = fileBytes / bytesPerUnit;
    units.reserve(units.size() + (most < maxUnits ? most : maxUnits));
}
