#include "gamefiles/first_edition_scenario_decoder.h"
#include "gamefiles/game_tags.h"
#include "gamefiles/tag_scan.h"

namespace {

// Offsets count from the first byte of a section's tag.
constexpr uint64_t wchrBytes = 64;
constexpr size_t mapSizeIndexAt = 60;
constexpr uint64_t wmapBytes = 268;
constexpr size_t heightAt = 108;
constexpr size_t widthAt = 128;
constexpr uint64_t tileRecordBytes = 26;
constexpr size_t terrainCodeAt = 15;  // within a tile record

// A block that the file cuts off is not used: mapSizeIndex, the size and the image keep
// what they had, and the scan ends.
struct FirstEditionScenarioLoad {
    MapRebuild map;
    int32_t& mapSizeIndex;

    // Any value is stored, also one outside the six map sizes.
    SectionEnd readWchr(ByteCursor& cursor) {
        const Block block = cursor.takeFromTag(wchrBytes);
        if (!block.complete) return SectionEnd::cutOff;
        mapSizeIndex = block.bytes.i32(mapSizeIndexAt);
        return SectionEnd::stepOfTwo;
    }

    SectionEnd readWmap(ByteCursor& cursor) {
        const Block block = cursor.takeFromTag(wmapBytes);
        if (!block.complete) return SectionEnd::cutOff;
        map.setSize(block.bytes.i32(widthAt), block.bytes.i32(heightAt));
        return SectionEnd::stepOfTwo;
    }

    // Every "TILE" section starts a fresh image. A count of 0 or less renews the surfaces and
    // reads no record; a count larger than the file holds reads records until the file ends,
    // so the loop is bounded by the file, not by the count.
    SectionEnd readTile(ByteCursor& cursor) {
        int32_t count = 0;
        if (!cursor.takeInt32(count)) return SectionEnd::cutOff;
        map.renewSurfaces();
        for (int32_t i = 0; i < count; ++i) {
            const Block record = cursor.take(tileRecordBytes);
            if (!record.complete) {
                map.fileEndedInTiles();
                return SectionEnd::cutOff;
            }
            map.drawPair(record.bytes.u8(terrainCodeAt));
        }
        // No step of 2: the last 2 bytes of the section are searched again.
        return SectionEnd::noStep;
    }

    SectionEnd read(uint32_t tag, ByteCursor& cursor) {
        switch (tag) {
            case wchrTag: return readWchr(cursor);
            case wmapTag: return readWmap(cursor);
            case tileTag: return readTile(cursor);
            default: return SectionEnd::noStep;  // as a window that matches nothing; not reached
        }
    }
};

}  // namespace

SurfaceSize decodeFirstEditionScenario(const uint8_t* data, size_t size, MapTarget target, int32_t& mapSizeIndex) {
    FirstEditionScenarioLoad load{MapRebuild(target), mapSizeIndex};
    scanTags(data, size, {wchrTag, wmapTag, tileTag},
             [&load](uint32_t tag, ByteCursor& cursor) { return load.read(tag, cursor); });
    load.map.finish();
    return load.map.copySize();
}
