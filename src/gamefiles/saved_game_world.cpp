#include "gamefiles/saved_game_world.h"
#include "bytes/byte_reader.h"
#include "gamefiles/game_tags.h"
#include "gamefiles/offset_scan.h"

namespace {

// Offsets count from the first byte of a section's tag: the length is at 4, the data at 8.
constexpr size_t lengthAt = 4;
constexpr size_t dataAt = 8;
constexpr uint32_t worldBlockLength = 164;
constexpr size_t flagsAt = dataAt + 160;
constexpr uint32_t characteristicsLength = 52;
constexpr size_t worldSizeAt = dataAt + 48;

bool isWholeWorldSection(const bytes::ByteReader& file, size_t at, uint32_t length) {
    return file.has(at, dataAt + length) && file.u32(at) == wrldTag && file.u32(at + lengthAt) == length;
}

}  // namespace

ScenarioWorld readSavedGameWorld(const uint8_t* data, size_t size) {
    const bytes::ByteReader file(data, size);
    ScenarioWorld world;
    scanEveryOffset(data, size, {wrldTag}, [&](uint32_t, size_t at) {
        if (!isWholeWorldSection(file, at, worldBlockLength)) return at + 1;
        world.flags = file.u32(at + flagsAt);
        const size_t next = at + dataAt + worldBlockLength;
        if (isWholeWorldSection(file, next, characteristicsLength)) world.worldSize = file.i32(next + worldSizeAt);
        return size;  // the first world block is the one
    });
    return world;
}
