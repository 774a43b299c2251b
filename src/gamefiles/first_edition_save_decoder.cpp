#include "gamefiles/first_edition_save_decoder.h"
#include <algorithm>
#include "gamefiles/game_limits.h"
#include "gamefiles/game_tags.h"
#include "gamefiles/record_decoding.h"
#include "gamefiles/tag_scan.h"
#include "layouts/saved_game.h"
#include "layouts/world_block.h"
#include "map/map_size.h"

namespace {

// Every section starts with its tag and a 32-bit length L; offsets count from the start
// of the data that follows L (layouts/saved_game.h).
namespace fe = first_edition_save;

// Every handler ends with the step of 2, unless the file ends inside what it reads: then what
// is there is read or passed over and the scan ends. "LEAD", "UNIT" and "CITY" sections cut
// off in this way still give their records; a cut-off "WRLD" or "TILE" section changes
// nothing. Past the cap of its kind (game_limits.h) a record is read over as before but
// not kept. A section whose length field itself is cut off gives nothing: none of its data
// is in the file, and without L a "CITY" start cannot be told from other "CITY" sections.
SectionEnd endAfter(bool complete) {
    return complete ? SectionEnd::stepOfTwo : SectionEnd::cutOff;
}

struct FirstEditionSaveLoad {
    SavedGameTarget target;
    MapRebuild map;

    SectionEnd readLeader(ByteCursor& cursor) {
        const Block block = cursor.take(saved_game::leaderReadBytes);
        keepLeader(target, leaderFrom(block.bytes));
        return endAfter(block.complete);
    }

    // Only a whole section of length 164 sets the map size. A width that is none of the six
    // sides makes mapSizeIndex -1 and still renews the surfaces (at width x width).
    SectionEnd readWorld(ByteCursor& cursor, uint32_t length) {
        const Block block = cursor.take(length);
        if (!block.complete) return SectionEnd::cutOff;
        if (length != saved_game::worldLength) return SectionEnd::stepOfTwo;
        const int32_t width = block.bytes.i32(world_block::widthAt);
        target.mapSizeIndex = findMapSize(width);
        map.setSize(width, width);
        map.renewSurfaces();
        return SectionEnd::stepOfTwo;
    }

    // One tile, one pair of pixels. Nothing is drawn, and the cursor stays, while
    // mapSizeIndex is -1, and before the file's first whole "WRLD" section of length 164.
    SectionEnd readTile(ByteCursor& cursor, uint32_t length) {
        if (length != fe::tileLength) return endAfter(cursor.skip(fe::otherTileBytes));
        const Block block = cursor.take(fe::tileLength);
        if (target.mapSizeIndex == -1) return block.complete ? SectionEnd::stepOfTwo : SectionEnd::cutOff;
        // A save has no count of its tiles: its end cuts them short when it comes inside or
        // right after one.
        if (!block.complete || cursor.atEnd()) map.fileEndedInTiles();
        if (!block.complete) return SectionEnd::cutOff;
        map.drawPair(block.bytes.u8(fe::tileCodeAt));
        return SectionEnd::stepOfTwo;
    }

    SectionEnd readUnit(ByteCursor& cursor, uint32_t length) {
        const uint64_t kept = std::min<uint64_t>(length, saved_game::unitReadBytes);
        const Block block = cursor.take(kept);
        if (target.units.size() < maxUnits) target.units.push_back(unitFrom(block.bytes));
        if (!block.complete) return SectionEnd::cutOff;
        return endAfter(cursor.skip(length - kept));
    }

    SectionEnd readCity(ByteCursor& cursor, uint32_t length) {
        if (length != fe::cityLength) return SectionEnd::stepOfTwo;
        const Block block = cursor.take(fe::cityReadBytes);
        if (target.cities.size() < maxCities) target.cities.push_back(cityFrom(block.begin, block.bytes.size(), firstEditionCityFields));
        return endAfter(block.complete);
    }

    SectionEnd read(uint32_t tag, ByteCursor& cursor) {
        uint32_t length = 0;
        if (!cursor.takeUint32(length)) return SectionEnd::cutOff;
        switch (tag) {
            case leadTag: return readLeader(cursor);
            case wrldTag: return readWorld(cursor, length);
            case tileTag: return readTile(cursor, length);
            case unitTag: return readUnit(cursor, length);
            case cityTag: return readCity(cursor, length);
            default: return endAfter(cursor.skip(length));  // "GAME", "CNSL", "CTZN"
        }
    }
};

}  // namespace

SurfaceSize decodeFirstEditionSave(const uint8_t* data, size_t size, SavedGameTarget target) {
    FirstEditionSaveLoad load{target, MapRebuild(target.map)};
    // A "UNIT" tag and its length field are the least a unit takes of the file.
    reserveUnitsFor(target.units, size, 8);
    scanTags(data, size, {gameTag, cnslTag, leadTag, wrldTag, tileTag, unitTag, cityTag, ctznTag},
             [&load](uint32_t tag, ByteCursor& cursor) { return load.read(tag, cursor); });
    load.map.finish();
    const SurfaceSize copy = load.map.copySize();
    return {copy.width, copy.width};  // the map is taken to be square
}
