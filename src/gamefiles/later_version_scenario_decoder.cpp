#include "gamefiles/later_version_scenario_decoder.h"
#include "gamefiles/game_tags.h"
#include "gamefiles/later_version_section_heads.h"
#include "gamefiles/offset_scan.h"
#include "map/terrain_numbering.h"
#include "gamefiles/tile_record_kind.h"
#include "layouts/scenario_sections.h"
#include "layouts/world_block.h"

namespace {

using namespace later_version_sections;

// Offsets count from the first byte of a section's tag; "TILE" has its first record at 8.
constexpr size_t heightInBlock = world_block::heightAt;
constexpr size_t widthInBlock = world_block::widthAt;
using sections::firstRecordAt;

struct LaterVersionScenarioLoad {
    const bytes::ByteReader file;
    MapRebuild map;
    int32_t& mapSizeIndex;

    size_t readWchr(size_t at) {
        if (!isWchrAt(file, at)) return at + 1;
        mapSizeIndex = file.i32(at + mapSizeIndexAt);
        return at + headBytes + wchrLength;
    }

    size_t readWmap(size_t at) {
        const std::optional<uint32_t> wmap = wmapLengthAt(file, at);
        if (!wmap) return at + 1;
        // The head holds the resource entries and then the world block.
        const size_t blockAt = at + sections::worldBlockAt(file.i32(at + resourceCountAt));
        map.setSize(file.i32(blockAt + widthInBlock), file.i32(blockAt + heightInBlock));
        return at + headBytes + *wmap;
    }

    // The records of a section; returns the offset after the last one drawn.
    size_t readTile(size_t at) {
        if (!file.has(at, firstRecordAt + 4)) return at + 1;
        const int32_t count = file.i32(at + countAt);
        if (count < 1 || !tileRecordKind(file.u32(at + firstRecordAt))) return at + 1;
        map.renewSurfaces();
        size_t record = at + firstRecordAt;
        // A record of no known length ends the section; the end of the file ends it early.
        for (int32_t i = 0; i < count; ++i) {
            if (!file.has(record, 4)) {
                map.fileEndedInTiles();
                break;
            }
            const uint32_t lengthField = file.u32(record);
            const std::optional<TileRecordKind> kind = tileRecordKind(lengthField);
            if (!kind) break;
            if (!file.has(record + 4, lengthField)) {
                map.fileEndedInTiles();
                break;
            }
            const uint8_t code = file.u8(record + kind->terrainCodeAt);
            map.drawPair(code, kind->lastEditionCodes ? TerrainNumbering::lastEdition : TerrainNumbering::firstEdition);
            record += 4 + size_t(lengthField);
        }
        return record;
    }

    size_t read(uint32_t tag, size_t at) {
        switch (tag) {
            case wchrTag: return readWchr(at);
            case wmapTag: return readWmap(at);
            case tileTag: return readTile(at);
            default: return at + 1;  // not reached
        }
    }
};

}  // namespace

SurfaceSize decodeLaterVersionScenario(const uint8_t* data, size_t size, MapTarget target, int32_t& mapSizeIndex) {
    LaterVersionScenarioLoad load{bytes::ByteReader(data, size), MapRebuild(target, CodeReading::namedTerrain), mapSizeIndex};
    scanEveryOffset(data, size, {wchrTag, wmapTag, tileTag}, [&load](uint32_t tag, size_t at) { return load.read(tag, at); });
    load.map.finish();
    return load.map.copySize();
}
