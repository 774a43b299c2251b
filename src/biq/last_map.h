#pragma once
// A map in the last edition's terms: its size and one terrain code per tile, in the order of
// the scenario's tile records, the record order of its TileGrid (map/tile_grid.h).
//
// Terrain codes in the last edition's numbering (map/terrain.h).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "map/terrain.h"
#include "map/tile_grid.h"

struct LastMap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> codes;  // width * height / 2, in record order

    size_t tileCount() const { return codes.size(); }
    TileGrid grid(bool xWrap) const { return TileGrid(width, height, xWrap); }
    // Positions and record indices, as the grid has them (the wrap plays no part).
    int32_t xOf(size_t index) const { return grid(false).xOf(index); }
    int32_t yOf(size_t index) const { return grid(false).yOf(index); }
    size_t indexOf(int32_t x, int32_t y) const { return grid(false).indexOf(x, y); }
};

// The game's limits on a map, all in one place (docs/formats.md, "Map size limits"). Both sides
// even and at least 16, and fewer than 65,536 tiles (w * h / 2): tile indices
// are stored in 16-bit fields in places (a tile's continent, start locations, cities).
constexpr int32_t lastMapMinSide = 16;
constexpr int64_t lastMapTileLimit = 65536;  // the tile count must stay below this

// Why a width x height map cannot be written, naming the size found and the limits; none
// when it can.
std::optional<std::string> lastMapSizeProblem(int64_t width, int64_t height);
