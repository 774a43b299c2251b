#include "gamefiles/last_edition_save_decoder.h"
#include <algorithm>
#include "gamefiles/game_limits.h"
#include "gamefiles/game_tags.h"
#include "gamefiles/last_edition_records.h"
#include "gamefiles/offset_scan.h"
#include "gamefiles/record_decoding.h"
#include "map/terrain_numbering.h"
#include "map/map_size.h"

namespace {

// Offsets count from the first byte of a section's tag; the length is at 4, the data at 8.
constexpr size_t lengthAt = 4;
constexpr size_t dataAt = 8;
constexpr uint32_t leaderLength = 5532;
constexpr uint32_t worldLength = 164;
constexpr size_t worldHeightAt = 12;
constexpr size_t worldWidthAt = 32;
constexpr uint32_t unitLength = 472;
constexpr uint32_t cityLength = 136;
// The four sections of a tile: their offsets from the first tag and their lengths.
constexpr size_t tilePartAt[4] = {0, 44, 64, 76};
constexpr uint32_t tilePartLength[4] = {36, 12, 4, 128};
constexpr size_t tileGroupBytes = 212;
constexpr size_t tileCodeAt = 57;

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
        if (target.leaders.size() >= maxLeaders || !hasLength(at, leaderLength)) return;
        const LeaderEntry leader = leaderFrom(dataOf(at, 8));
        target.leaders.push_back(leader);
        if (isListedPlayer(leader.playerNumber)) target.playerItems.push_back(std::to_string(leader.playerNumber));
    }

    void readUnit(size_t at) {
        if (target.units.size() < maxUnits && hasLength(at, unitLength)) target.units.push_back(unitFrom(dataOf(at, unitLength)));
    }

    void readCity(size_t at) {
        if (target.cities.size() < maxCities && hasLength(at, cityLength)) target.cities.push_back(lastEditionCityFrom(data + at, size - at));
    }

    // Only a whole section sets the size.
    void readWorld(size_t at) {
        if (!hasLength(at, worldLength) || !file.has(at, dataAt + worldLength)) return;
        const int32_t width = file.i32(at + worldWidthAt);
        target.mapSizeIndex = findMapSize(width);
        map.setSize(width, file.i32(at + worldHeightAt));
        map.renewSurfaces();
    }

    // Only a whole group of four is a tile. A save has no count of its tiles: its end cuts
    // them short when it comes inside a group that has begun, or right after one.
    void readTile(size_t at) {
        if (!file.has(at, tileGroupBytes)) {
            if (hasLength(at, tilePartLength[0])) map.fileEndedInTiles();
            return;
        }
        for (size_t part = 0; part < 4; ++part) {
            const size_t partAt = at + tilePartAt[part];
            if (file.u32(partAt) != tileTag || file.u32(partAt + lengthAt) != tilePartLength[part]) return;
        }
        map.drawPair(file.u8(at + tileCodeAt), TerrainNumbering::lastEdition);
        if (!file.has(at + tileGroupBytes, 1)) map.fileEndedInTiles();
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
    reserveUnitsFor(target.units, size, dataAt + unitLength);
    scanEveryOffset(data, size, {leadTag, wrldTag, tileTag, unitTag, cityTag},
                    [&load](uint32_t tag, size_t at) { return load.read(tag, at); });
    load.map.finish();
    return load.map.copySize();
}
