/*
 * Collects a scenario's world size, flags and continent count in one walk over its bytes.
 * WorldScan keeps the results between windows: each of its readers gets a tag's offset and returns
 * where the walk resumes, at + 1 for a section it refuses. A result already set makes its reader
 * refuse later sections, even when the value is 0.
 */
#include "gamefiles/scenario_world.h"
#include "gamefiles/game_tags.h"
#include "gamefiles/later_version_section_heads.h"
#include "gamefiles/offset_scan.h"
#include "layouts/scenario_sections.h"

namespace {

using namespace later_version_sections;

constexpr uint32_t contTag = makeTag("CONT");

struct WorldScan {
    const bytes::ByteReader file;
    ScenarioWorld world;

    size_t readWchr(size_t at) {
        if (world.worldSize || !isWchrAt(file, at)) return at + 1;
        world.worldSize = file.i32(at + mapSizeIndexAt);  // the world size in versions after 2.x
        return at + headBytes + wchrLength;
    }

    size_t readWmap(size_t at) {
        if (world.flags) return at + 1;
        const std::optional<uint32_t> wmap = wmapLengthAt(file, at);
        if (!wmap) return at + 1;
        world.flags = wmapFlagsAt(file, at);
        return at + headBytes + *wmap;
    }

    // Every record begins with its own length; a record of length 0 or one the file cuts off
    // ends the section.
    size_t skipTile(size_t at) {
        const int32_t count = file.i32(at + countAt);
        // Past the tag and the count, at the first record's length field; a count of 0 or less
        // returns this offset.
        size_t record = at + 8;
        for (int32_t i = 0; i < count && file.has(record, 4); ++i) {
            const uint32_t length = file.u32(record);
            if (length == 0 || !file.has(record + 4, length)) break;
            // The length leaves out its own 4 bytes, so a record of length 45 moves this on by 49.
            record += 4 + size_t(length);
        }
        return record;
    }

    size_t readCont(size_t at) {
        if (world.continents) return at + 1;
        // An implausible head leaves this empty, so a later section can still supply the count.
        world.continents = contCountAt(file, at);
        return world.continents ? contEnd(at, *world.continents) : at + 1;
    }

    size_t read(uint32_t tag, size_t at) {
        switch (tag) {
            case wchrTag: return readWchr(at);
            case wmapTag: return readWmap(at);
            case tileTag: return skipTile(at);
            case contTag: return readCont(at);
            default: return at + 1;  // not reached
        }
    }
};

}  // namespace

ScenarioWorld readScenarioWorld(const uint8_t* data, size_t size) {
    WorldScan scan{bytes::ByteReader(data, size), {}};
    // A tag must stand both in this list and in the switch of read to be handled.
    scanEveryOffset(data, size, {wchrTag, wmapTag, tileTag, contTag}, [&scan](uint32_t tag, size_t at) { return scan.read(tag, at); });
    return scan.world;
}
