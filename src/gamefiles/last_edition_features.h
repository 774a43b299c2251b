#pragma once
// What a last-edition scenario holds beside its terrain, read from its tile records and its
// start locations: each tile's river byte (+4), resource (+6), overlays (+33: 0x20 goody hut,
// 0x80 barbarian camp) and bonus bits (+43: 0x08 start location), and the "SLOC" records
// (16 bytes: owner type, owner, x, y). The resource indices count in the rules' own list
// of resourceTypes entries ("WMAP" +12): the default rules' 26 unless the file has rules of
// its own.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct LastEditionFeatures {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t flags = 0;          // "WMAP": bit 0 x-wrap, bit 1 y-wrap, bit 2 polar ice
    int32_t resourceTypes = 0;
    // Per tile, record order.
    std::vector<int32_t> resources;
    std::vector<uint8_t> rivers;
    std::vector<uint32_t> overlays;
    std::vector<uint32_t> bonuses;
    // The tiles that a "SLOC" record or a tile's start bit names, in tile order, each once.
    std::vector<size_t> startTiles;
};

// From a scenario file's bytes, compressed or not. None unless the file is a scenario of the
// last edition whose "WMAP" gives a size and whose first "TILE" section after it holds that
// size's tiles in 45-byte records, whole. Sections are found at any byte offset, each only
// when its head is plausible; a "SLOC" is read after the tiles when its records are all
// 16 bytes long and within the file, and records of positions off the map are passed over.
std::optional<LastEditionFeatures> readLastEditionFeatures(const uint8_t* data, size_t size);
