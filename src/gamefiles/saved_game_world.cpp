#include "gamefiles/saved_game_world.h"
#include "bytes/byte_reader.h"
#include "gamefiles/game_tags.h"
#include "gamefiles/offset_scan.h"
#include "layouts/saved_game.h"

namespace {

// Offsets count from the first byte of a section's tag (layouts/saved_game.h). The first
// "WRLD" holds the world block, the one after it the record of a "WCHR".
using saved_game::dataAt;
using saved_game::lengthAt;

bool isWholeWorldSection(const bytes::ByteReader& file, size_t at, uint32_t length) {
    return file.has(at, dataAt + length) && file.u32(at) == wrldTag && file.u32(at + lengthAt) == length;
}

}  // namespace

ScenarioWorld readSavedGameWorld(const uint8_t* data, size_t size) {
    const bytes::ByteReader file(data, size);
    ScenarioWorld world;
    scanEveryOffset(data, size, {wrldTag}, [&](uint32_t, size_t at) {
        if (!isWholeWorldSection(file, at, saved_game::worldLength)) return at + 1;
        world.flags = file.u32(at + saved_game::worldFlagsAt);
        const size_t next = at + dataAt + saved_game::worldLength;
        if (isWholeWorldSection(file, next, saved_game::characteristicsLength)) world.worldSize = file.i32(next + saved_game::worldSizeAt);
        return size;  // the first world block is the one
    });
    return world;
}
