#include "gamefiles/scenario_start_locations.h"
#include "gamefiles/game_limits.h"
#include "gamefiles/game_tags.h"
#include "gamefiles/later_version_section_heads.h"
#include "gamefiles/offset_scan.h"

namespace {

using namespace later_version_sections;

constexpr uint32_t slocTag = makeTag("SLOC");
constexpr uint32_t lastEditionTileLength = 45;
constexpr size_t tileRecordBytes = 4 + lastEditionTileLength;
constexpr size_t terrainAt = 38, resourceAt = 6;  // from a tile record's length field
constexpr uint32_t smallestSlocLength = 16;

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
        const int32_t resources = file.i32(at + headBytes);
        if (resources < 0 || uint64_t(4) + 4 * uint64_t(resources) + worldBlockLength > *length) return at + 1;
        const size_t block = at + 16 + 4 * size_t(resources);
        const int32_t height = file.i32(block + 4), width = file.i32(block + 24);
        if (!isGameMapSize(width, height) || width % 2 != 0)
            return at + 1;
        map.width = width;
        map.height = height;
        map.resourceTypes = resources;
        map.xWrap = (file.u32(at + headBytes + *length - 4) & 1u) != 0;
        haveWorld = true;
        return at + headBytes + *length;
    }

    size_t readTile(size_t at) {
        if (!haveWorld || haveTiles || !file.has(at, 8)) return at + 1;
        const int64_t count = file.i32(at + countAt);
        if (count != int64_t(map.width / 2) * map.height) return at + 1;
        const size_t first = at + 8;
        if (uint64_t(count) * tileRecordBytes > file.size() - first) return at + 1;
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
        if (!haveTiles || haveStarts || !file.has(at, 8)) return at + 1;
        const int32_t count = file.i32(at + countAt);
        if (count < 0 || uint64_t(count) * (4 + smallestSlocLength) > file.size() - (at + 8)) return at + 1;
        size_t record = at + 8;
        std::vector<ScenarioStartLocation> starts;
        for (int32_t k = 0; k < count; ++k) {
            const uint32_t length = file.u32(record);
            if (length < smallestSlocLength || !file.has(record + 4, length)) return at + 1;
            if (starts.size() < maxScenarioStarts)
                starts.push_back({file.i32(record + 4), file.i32(record + 8), file.i32(record + 12), file.i32(record + 16)});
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
    const int64_t x = start.x, y = start.y;
    if (x < 0 || y < 0 || x >= map.width || y >= map.height || (x + y) % 2 != 0) return std::nullopt;
    return size_t(y) * size_t(map.width / 2) + size_t(x / 2);
}

std::optional<ScenarioStarts> readScenarioStarts(const uint8_t* data, size_t size) {
    StartsScan scan{bytes::ByteReader(data, size), {}};
    scanEveryOffset(data, size, {wmapTag, tileTag, slocTag}, [&scan](uint32_t tag, size_t at) { return scan.read(tag, at); });
    if (!scan.haveTiles) return std::nullopt;
    return std::move(scan.map);
}
