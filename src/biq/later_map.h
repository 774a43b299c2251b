#pragma once
// A map in the last edition's terms: its size and one terrain code per tile, in the order of
// the scenario's tile records, the record order of its TileGrid (map/tile_grid.h).
//
// Terrain codes (last edition): 0 desert, 1 plains, 2 grassland, 3 tundra, 4 flood plain,
// 5 hills, 6 mountains, 7 forest, 8 jungle, 9 marsh, 10 volcano, 11 coast, 12 sea, 13 ocean.
// A plain terrain is written as both nibbles; an overlay sits in the high nibble over the
// land base in the low nibble, which is what the game's terrain art draws.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "map/tile_grid.h"

struct LaterMap {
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
constexpr int32_t laterMapMinSide = 16;
constexpr int64_t laterMapTileLimit = 65536;  // the tile count must stay below this

// Why a width x height map cannot be written, naming the size found and the limits; none
// when it can.
std::optional<std::string> laterMapSizeProblem(int64_t width, int64_t height);

// Terrain codes and their parts.
constexpr uint8_t codeCoast = 0xBB;
constexpr uint8_t codeSea = 0xCC;
constexpr uint8_t codeOcean = 0xDD;
constexpr uint8_t codeGrassland = 0x22;
constexpr uint8_t codeForestOverGrassland = 0x72;
constexpr uint8_t baseOf(uint8_t code) { return code & 0x0F; }
constexpr uint8_t overlayOf(uint8_t code) { return code >> 4; }
// Nibbles of the numbering above that the repairs name: bases (low) and overlays (high).
constexpr uint8_t baseDesert = 0, basePlains = 1, baseGrassland = baseOf(codeGrassland), baseTundra = 3;
constexpr uint8_t baseSea = baseOf(codeSea), baseOcean = baseOf(codeOcean);
constexpr uint8_t overlayFloodPlain = 4, overlayForest = overlayOf(codeForestOverGrassland);
inline bool isLandBase(uint8_t base) { return base <= 3; }
inline bool isWaterBase(uint8_t base) { return base >= 11 && base <= 13; }
