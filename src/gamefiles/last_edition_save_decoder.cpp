#include "gamefiles/last_edition_save_decoder.h"
#include <algorithm>
#include "gamefiles/game_limits.h"
#include "gamefiles/game_tags.h"
#include "gamefiles/offset_scan.h"
#include "gamefiles/record_decoding.h"
#include "layouts/saved_game.h"
#include "map/terrain_numbering.h"
#include "map/map_size.h"

namespace {

// Offsets count from the first byte of a section's tag (layouts/saved_game.h).
using saved_game::dataAt;
using saved_game::lengthAt;
namespace le = last_edition_save;

// Every section is left at the next byte: the next window starts 1 byte after its tag, so a
// section of an unexpected length, or the sections inside a tile's group, are windows too.
struct LastEditionSaveLoad {
    const uint8_t* data;
    size_t size;
    const bytes::ByteReader file;
    SavedGameTarget target;
    MapRebuild map;

    bool hasLength(size_t at, uint32_t length) const { return file.has(at, dataAt) && file.u32(at + lengthAt) == length; }
    // The data of the section at `at`, as much of the first `most` bytes as the file holds.
    bytes::ByteReader dataOf(size_t at, size_t most) const {
        return bytes::ByteReader(data + at + dataAt, std::min(most, size - (at + dataAt)));
    }

    // A leader or unit cut off by the end of the file still counts; its missing fields are 0.
    // Past the cap of its kind (game_limits.h) a record is not kept.
    void readLeader(size_t at) {
        if (hasLength(at, le::leaderLength)) keepLeader(target, leaderFrom(dataOf(at, saved_game::leaderReadBytes)));
    }

    void readUnit(size_t at) {
        if (target.units.size() < maxUnits && hasLength(at, le::unitLength)) target.units.push_back(unitFrom(dataOf(at, le::unitLength)));
    }

    void readCity(size_t at) {
        if (target.cities.size() < maxCities && hasLength(at, le::cityLength)) target.cities.push_back(cityFrom(data + at, size - at, lastEditionCityFields));
    }

    // Only a whole section sets the size.
    void readWorld(size_t at) {
        if (!hasLength(at, saved_game::worldLength) || !file.has(at, dataAt + saved_game::worldLength)) return;
        const int32_t width = file.i32(at + le::worldWidthAt);
        target.mapSizeIndex = findMapSize(width);
        map.setSize(width, file.i32(at + le::worldHeightAt));
        map.renewSurfaces();
    }

    // Only a whole group of four is a tile. A save has no count of its tiles: its end cuts
    // them short when it comes inside a group that has begun, or right after one.
    void readTile(size_t at) {
        if (!file.has(at, le::tileGroupBytes)) {
            if (hasLength(at, le::tilePartLength[0])) map.fileEndedInTiles();
            return;
        }
        for (size_t part = 0; part < 4; ++part) {
            const size_t partAt = at + le::tilePartAt[part];
            if (file.u32(partAt) != tileTag || file.u32(partAt + lengthAt) != le::tilePartLength[part]) return;
        }
        map.drawPair(file.u8(at + le::tileCodeAt), TerrainNumbering::lastEdition);
        if (!file.has(at + le::tileGroupBytes, 1)) map.fileEndedInTiles();
    }

    size_t read(uint32_t tag, size_t at) {
        switch (tag) {
            case leadTag: readLeader(at); break;
            case wrldTag: readWorld(at); break;
            case tileTag: readTile(at); break;
            case unitTag: readUnit(at); break;
            case cityTag: readCity(at); break;
            default: break;  // not reached
        }
        return at + 1;
    }
};

}  // namespace

SurfaceSize decodeLastEditionSave(const uint8_t* data, size_t size, SavedGameTarget target) {
    LastEditionSaveLoad load{data, size, bytes::ByteReader(data, size), target, MapRebuild(target.map, CodeReading::namedTerrain)};
    // A unit is a whole section of its length; the walk goes on after it.
    reserveUnitsFor(target.units, size, dataAt + le::unitLength);
    scanEveryOffset(data, size, {leadTag, wrldTag, tileTag, unitTag, cityTag},
                    [&load](uint32_t tag, size_t at) { return load.read(tag, at); });
    load.map.finish();
    return load.map.copySize();
}
