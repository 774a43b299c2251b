/*
 * Gathers a map's size, tile contents and start locations in one forward scan, and turns a start's
 * coordinates into a tile index. Each section handler returns the offset where the scan goes on:
 * one byte further when it refuses a match, the end of the section when it takes one. The sections
 * build on each other, world, then tiles, then starts, so one met before its turn is passed over.
 * The result exists once the tiles are read, with or without starts.
 */
#include "gamefiles/scenario_start_locations.h"
#include "gamefiles/game_limits.h"
#include "gamefiles/game_tags.h"
#include "gamefiles/later_version_section_heads.h"
#include "gamefiles/offset_scan.h"
#include "layouts/last_edition.h"
#include "layouts/scenario_sections.h"
#include "layouts/world_block.h"
#include "map/tile_grid.h"

namespace {

using namespace later_version_sections;

constexpr uint32_t slocTag = makeTag("SLOC");
constexpr uint32_t lastEditionTileLength = last_edition::tileLength;
using last_edition::tileRecordBytes;
using last_edition::resourceAt;  // from a tile record's length field
using last_edition::terrainAt;
using sections::firstRecordAt;
// A lower bound, not an exact length: a longer record is accepted and its extra bytes are stepped
// over.
constexpr uint32_t smallestSlocLength = last_edition::slocLength;

// Each flag goes from false to true once and never back, so a later section of the same kind
// cannot overwrite what was taken.
struct StartsScan {
    const bytes::ByteReader file;
    ScenarioStarts map;
    bool haveWorld = false;
    bool haveTiles = false;
    bool haveStarts = false;

    size_t readWmap(size_t at) {
        if (haveWorld) return at + 1;
        const std::optional<uint32_t> length = wmapLengthAt(file, at);
        if (!length) return at + 1;
        const int32_t resources = file.i32(at + resourceCountAt);
        // Summed in 64 bits because a large resource count times 4 would wrap in 32. With 26
        // resources the record needs at least 4 + 104 + 164 = 272 bytes.
        if (resources < 0 || uint64_t(4) + 4 * uint64_t(resources) + worldBlockLength > *length) return at + 1;
        const size_t block = at + sections::worldBlockAt(resources);
        const int32_t height = file.i32(block + world_block::heightAt), width = file.i32(block + world_block::widthAt);
        // An odd width is refused because the tile count is worked out from width / 2, which must
        // be exact.
        if (!isGameMapSize(width, height) || width % 2 != 0)
            return at + 1;
        map.width = width;
        map.height = height;
        map.resourceTypes = resources;
        map.xWrap = (file.u32(at + headBytes + *length - 4) & world_block::xWrapFlag) != 0;  // the record's last int32
        haveWorld = true;
        return at + headBytes + *length;
    }

    size_t readTile(size_t at) {
        if (!haveWorld || haveTiles || !file.has(at, firstRecordAt)) return at + 1;
        const int64_t count = file.i32(at + countAt);
        // A 100 x 100 map must have 50 * 100 = 5000 tiles; another count means these four bytes
        // are not this map's tile section.
        if (count != int64_t(map.width / 2) * map.height) return at + 1;
        const size_t first = at + firstRecordAt;
        if (uint64_t(count) * tileRecordBytes > file.size() - first) return at + 1;
        // All record lengths are checked before anything is stored, so a refused section leaves
        // the map as it was and a later one can still be taken.
        for (int64_t i = 0; i < count; ++i)
            if (file.u32(first + size_t(i) * tileRecordBytes) != lastEditionTileLength) return at + 1;
        map.codes.resize(size_t(count));
        map.resources.resize(size_t(count));
        for (size_t i = 0; i < size_t(count); ++i) {
            const size_t record = first + i * tileRecordBytes;
            map.codes[i] = file.u8(record + terrainAt);
            map.resources[i] = file.i32(record + resourceAt);
        }
        haveTiles = true;
        return first + size_t(count) * tileRecordBytes;
    }

    size_t readSloc(size_t at) {
        if (!haveTiles || haveStarts || !file.has(at, firstRecordAt)) return at + 1;
        const int32_t count = file.i32(at + countAt);
        // Each record takes at least 4 + 16 bytes, so a count of 3 needs 60 bytes after the
        // section's head.
        if (count < 0 || uint64_t(count) * (4 + smallestSlocLength) > file.size() - (at + firstRecordAt)) return at + 1;
        size_t record = at + firstRecordAt;
        // Collected apart from the map, so that a bad record part way drops the whole section and
        // not just its tail.
        std::vector<ScenarioStartLocation> starts;
        for (int32_t k = 0; k < count; ++k) {
            const uint32_t length = file.u32(record);
            if (length < smallestSlocLength || !file.has(record + 4, length)) return at + 1;
            // Records past the limit are still walked, since their lengths lead to the section's
            // end: of 1500 records 1024 are kept, while startsInFile says 1500.
            if (starts.size() < maxScenarioStarts)
                starts.push_back({file.i32(record + last_edition::slocOwnerTypeAt), file.i32(record + last_edition::slocOwnerAt),
                                  file.i32(record + last_edition::slocXAt), file.i32(record + last_edition::slocYAt)});
            record += 4 + size_t(length);
        }
        map.starts = std::move(starts);
        map.startsInFile = size_t(count);
        haveStarts = true;
        return record;
    }

    size_t read(uint32_t tag, size_t at) {
        switch (tag) {
            case wmapTag: return readWmap(at);
            case tileTag: return readTile(at);
            case slocTag: return readSloc(at);
            default: return at + 1;  // not reached
        }
    }
};

}  // namespace

std::optional<size_t> startTileOf(const ScenarioStarts& map, const ScenarioStartLocation& start) {
    return TileGrid(map.width, map.height, false).at(start.x, start.y);  // no wrap: off the map is none
}

std::optional<ScenarioStarts> readScenarioStarts(const uint8_t* data, size_t size) {
    StartsScan scan{bytes::ByteReader(data, size), {}};
    scanEveryOffset(data, size, {wmapTag, tileTag, slocTag}, [&scan](uint32_t tag, size_t at) { return scan.read(tag, at); });
    // Tiles are taken only after a world, so this one flag vouches for the size as well.
    if (!scan.haveTiles) return std::nullopt;
    // A member is not moved implicitly on return; without std::move the vectors would be copied.
    return std::move(scan.map);
}
