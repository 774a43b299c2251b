#pragma once
// The world block: the 164 bytes that end every edition's "WMAP" record and make the data of
// a saved game's "WRLD" section. Offsets count from the block's first byte. See
// docs/formats.md, "WMAP and the world block".
#include <array>
#include <cstddef>
#include <cstdint>
#include "bytes/byte_writer.h"

namespace world_block {

constexpr size_t blockBytes = 164;
constexpr size_t landBodiesAt = 0;  // how many "CONT" records have class 1
constexpr size_t heightAt = 4;
constexpr size_t distanceBetweenCivsAt = 8;
constexpr size_t civsAt = 12;
constexpr size_t rootOfTilesAt = 16;  // the whole square root of the tile count
constexpr size_t widthAt = 24;
constexpr size_t startTilesAt = 28;  // a tile index or -1 for each player slot
constexpr int32_t playerSlots = 32;
constexpr size_t seedAt = 156;
constexpr size_t flagsAt = 160;
static_assert(startTilesAt + 4 * playerSlots == seedAt && flagsAt + 4 == blockBytes, "the block's fields");

constexpr uint32_t xWrapFlag = 1, yWrapFlag = 2, polarIceFlag = 4;

using StartTiles = std::array<int32_t, playerSlots>;

// Every slot -1: a map without start locations.
constexpr StartTiles noStartTiles() {
    StartTiles tiles{};
    for (int32_t& tile : tiles) tile = -1;
    return tiles;
}

// The fields as the writers fill them.
struct WorldBlock {
    int32_t landBodies = 0;
    int32_t height = 0;
    int32_t distanceBetweenCivs = 0;
    int32_t civs = 0;
    int32_t rootOfTiles = 0;
    int32_t width = 0;
    StartTiles startTiles = noStartTiles();
    int32_t seed = 0;
    uint32_t flags = 0;
};

// Appends the block, each field stored at its offset above (the one the readers take it
// from); the int32 at 20, 0 in every file, is written 0.
inline void appendWorldBlock(ByteWriter& w, const WorldBlock& block) {
    uint8_t data[blockBytes] = {};
    const auto put = [&data](size_t at, int32_t value) { bytes::storeU32(data + at, uint32_t(value)); };
    put(landBodiesAt, block.landBodies);
    put(heightAt, block.height);
    put(distanceBetweenCivsAt, block.distanceBetweenCivs);
    put(civsAt, block.civs);
    put(rootOfTilesAt, block.rootOfTiles);
    put(widthAt, block.width);
    for (size_t k = 0; k < size_t(playerSlots); ++k) put(startTilesAt + 4 * k, block.startTiles[k]);
    put(seedAt, block.seed);
    bytes::storeU32(data + flagsAt, block.flags);
    for (uint8_t b : data) w.byte(b);
}

}  // namespace world_block
