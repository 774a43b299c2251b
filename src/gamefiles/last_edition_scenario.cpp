/*
 * Collects a last-edition scenario's map in one forward scan, then reports either the whole map or
 * the first check that failed. Each tag the scan meets goes to a reader that returns the offset to
 * go on from: past the section when it is taken, one byte further when it is refused. The readers
 * share one state, so order counts: tiles need a map size first, and continents and start
 * locations need the tiles. Start tiles are worked out after the scan, from the records it kept.
 */
#include "gamefiles/last_edition_scenario.h"
#include <algorithm>
#include <new>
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

constexpr uint32_t contTag = makeTag("CONT");
constexpr uint32_t slocTag = makeTag("SLOC");
using sections::firstRecordAt;
// Tile and "SLOC" records of the last edition; offsets from a record's length field.
using last_edition::slocLength;
using last_edition::tileLength;
using last_edition::tileRecordBytes;

struct ScenarioScan {
    explicit ScenarioScan(bytes::ByteReader reader) : file(reader) {}

    const bytes::ByteReader file;
    LastEditionScenario map;
    bool sized = false;
    bool tilesRead = false;
    // A flag of its own, because a "SLOC" of 0 records is taken too and leaves the list of starts
    // empty.
    bool startsRead = false;
    // The first tile section of the map's count that the file cuts off.
    size_t tilesWhole = 0;
    bool tilesCut = false;

    // Each row holds a tile at every second x, so a 100 x 100 map has 50 * 100 = 5000 tiles. It is
    // 0 until a "WMAP" has been taken.
    size_t tileCount() const { return size_t(map.width / 2) * size_t(map.height); }

    size_t readWchr(size_t at) {
        if (map.world.worldSize || !isWchrAt(file, at)) return at + 1;
        map.world.worldSize = file.i32(at + mapSizeIndexAt);
        return at + headBytes + wchrLength;
    }

    size_t readWmap(size_t at) {
        if (sized) return at + 1;
        const std::optional<uint32_t> length = wmapLengthAt(file, at);
        if (!length) return at + 1;
        const int32_t resources = file.i32(at + resourceCountAt);
        // With 26 resource types the block starts at 16 + 4 * 26 = 120, so the height is read at
        // 124 and the width at 144. The reads need no bounds check of their own, since
        // wmapLengthAt has already found the block inside a record the file holds.
        const size_t block = at + sections::worldBlockAt(resources);
        const int32_t height = file.i32(block + world_block::heightAt), width = file.i32(block + world_block::widthAt);
        // An odd width would lose half a tile per row in tileCount(). Nothing is stored before
        // this test, so a refused section leaves the way open for a later "WMAP".
        if (!isGameMapSize(width, height) || width % 2 != 0) return at + 1;
        map.width = width;
        map.height = height;
        map.resourceTypes = resources;
        map.flags = wmapFlagsAt(file, at);
        map.world.flags = map.flags;
        sized = true;
        return at + headBytes + *length;
    }

    // Of a section that is the map's by its count and first record, every record counts:
    // one of another length refuses the section, the end of the file cuts it.
    size_t readTile(size_t at) {
        if (!sized || tilesRead || tilesCut || !file.has(at, firstRecordAt + 4)) return at + 1;
        const size_t tiles = tileCount();
        // Compared as 64-bit signed values, so a negative count can't turn into a large one that
        // matches.
        if (int64_t(file.i32(at + countAt)) != int64_t(tiles) || file.u32(at + firstRecordAt) != tileLength)
            return at + 1;
        const size_t first = at + firstRecordAt;
        // Dividing the bytes left gives the records held whole: with 100000 bytes left and 49 per
        // record (length field and 45 bytes), 2040 of 5000 tiles.
        const size_t whole = std::min(tiles, (file.size() - first) / tileRecordBytes);
        // Checked before the cut is judged, so a wrong length among the whole records refuses the
        // section even where the file also ends inside it.
        for (size_t i = 0; i < whole; ++i)
            if (file.u32(first + i * tileRecordBytes) != tileLength) return at + 1;
        if (whole < tiles) {
            tilesCut = true;
            tilesWhole = whole;
            // Nothing is left to scan after the cut: the section would have run past the end of
            // the file.
            return file.size();
        }
        // Room is made only now that the file is known to hold every record, so a false count
        // alone can't ask for memory.
        map.codes.resize(tiles);
        map.resources.resize(tiles);
        map.rivers.resize(tiles);
        map.overlays.resize(tiles);
        map.bonuses.resize(tiles);
        for (size_t i = 0; i < tiles; ++i) {
            const size_t record = first + i * tileRecordBytes;
            map.codes[i] = file.u8(record + last_edition::terrainAt);
            map.rivers[i] = file.u8(record + last_edition::riverAt);
            map.resources[i] = file.i32(record + last_edition::resourceAt);
            map.overlays[i] = file.u32(record + last_edition::overlaysAt);
            map.bonuses[i] = file.u32(record + last_edition::bonusesAt);
        }
        tilesRead = true;
        return first + tiles * tileRecordBytes;
    }

    size_t readCont(size_t at) {
        // Tests whether a count has been stored, not its value: a "CONT" of 0 records is kept as
        // well and shuts out later ones.
        if (!tilesRead || map.world.continents) return at + 1;
        map.world.continents = contCountAt(file, at);
        return map.world.continents ? contEnd(at, *map.world.continents) : at + 1;
    }

    // The records are checked whole before one is kept.
    size_t readSloc(size_t at) {
        if (!tilesRead || startsRead || !file.has(at, firstRecordAt)) return at + 1;
        const int32_t count = file.i32(at + countAt);
        // Each record takes at least 4 + 16 = 20 bytes, so 100 bytes left allow a count of 5 at
        // most. This bounds the loop below by the file's size, and the 64-bit product can't
        // overflow.
        if (count < 0 || uint64_t(count) * (4 + slocLength) > file.size() - (at + firstRecordAt)) return at + 1;
        size_t record = at + firstRecordAt;
        for (int32_t k = 0; k < count; ++k) {
            if (!file.has(record, 4)) return at + 1;
            const uint32_t length = file.u32(record);
            if (length < slocLength || !file.has(record + 4, length)) return at + 1;
            record += 4 + size_t(length);
        }
        // The end of all the records, kept or not, so that the scan does not look for tags inside
        // those above the cap.
        const size_t end = record;
        record = at + firstRecordAt;
        const size_t kept = std::min(size_t(count), maxScenarioStarts);
        map.starts.reserve(kept);
        for (size_t k = 0; k < kept; ++k) {
            map.starts.push_back({file.i32(record + last_edition::slocOwnerTypeAt), file.i32(record + last_edition::slocOwnerAt),
                                  file.i32(record + last_edition::slocXAt), file.i32(record + last_edition::slocYAt)});
            // Steps by the record's own length as the check did: a record of length 20 moves on 24
            // bytes.
            record += 4 + size_t(file.u32(record));
        }
        map.startsInFile = size_t(count);
        startsRead = true;
        return end;
    }

    size_t read(uint32_t tag, size_t at) {
        switch (tag) {
            case wchrTag: return readWchr(at);
            case wmapTag: return readWmap(at);
            case tileTag: return readTile(at);
            case contTag: return readCont(at);
            case slocTag: return readSloc(at);
            default: return at + 1;  // not reached
        }
    }
};

// Sorting brings equal tiles together, which std::unique needs: records on tiles 7, 3 and 7 give
// 3, 7. The records themselves stay in file order.
std::vector<size_t> startTilesOf(const LastEditionScenario& map) {
    std::vector<size_t> tiles;
    for (const ScenarioStartLocation& s : map.starts)
        if (const std::optional<size_t> tile = startTileOf(map, s)) tiles.push_back(*tile);
    std::sort(tiles.begin(), tiles.end());
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    return tiles;
}

// Also builds the successful result, with the error none; the caller then adds the scenario.
LastEditionScenarioRead failed(ScenarioReadError error, Edition edition) {
    LastEditionScenarioRead read;
    read.error = error;
    read.edition = edition;
    return read;
}

}  // namespace

LastEditionScenarioRead readLastEditionScenario(const uint8_t* data, size_t size) {
    const Edition edition = scenarioEdition(data, size);
    if (edition == Edition::unknown) return failed(ScenarioReadError::noHeader, edition);
    if (edition != Edition::last) return failed(ScenarioReadError::otherEdition, edition);
    try {
        ScenarioScan scan{bytes::ByteReader(data, size)};
        scanEveryOffset(data, size, {wchrTag, wmapTag, tileTag, contTag, slocTag},
                        [&scan](uint32_t tag, size_t at) { return scan.read(tag, at); });
        if (!scan.sized) return failed(ScenarioReadError::noWorldMap, edition);
        // Asked before tilesRead, which is false for a cut section too; the other way round, a cut
        // would be reported as noTiles.
        if (scan.tilesCut) {
            LastEditionScenarioRead read = failed(ScenarioReadError::tilesCutOff, edition);
            read.tilesWhole = scan.tilesWhole;
            read.tilesOfMap = scan.tileCount();
            return read;
        }
        if (!scan.tilesRead) return failed(ScenarioReadError::noTiles, edition);
        // Must come before the map is moved into the result, and after the scan, when size and
        // records are both final.
        scan.map.startTiles = startTilesOf(scan.map);
        LastEditionScenarioRead read = failed(ScenarioReadError::none, edition);
        read.scenario = std::move(scan.map);
        return read;
    } catch (const std::bad_alloc&) {
        // The half-filled scan is already destroyed here, and the result carries no scenario.
        return failed(ScenarioReadError::noMemory, edition);
    }
}

std::string scenarioReadText(const LastEditionScenarioRead& read) {
    switch (read.error) {
        case ScenarioReadError::none: return "its map of the last edition is read";
        case ScenarioReadError::noHeader: return "it has no scenario header of the last edition";
        case ScenarioReadError::otherEdition:
            return std::string("it is a scenario of the ") + editionName(read.edition) + " edition";
        case ScenarioReadError::noWorldMap: return "it has no \"WMAP\" section that gives a map size the game allows";
        case ScenarioReadError::noTiles:
            return "its tile records are not the last edition's 45-byte records of the whole map";
        case ScenarioReadError::tilesCutOff:
            return "it ends early, inside its tile records, after " + std::to_string(read.tilesWhole) + " of the " +
                   std::to_string(read.tilesOfMap) + " tiles";
        case ScenarioReadError::noMemory: return "there is not enough memory to read its tiles";
    }
    // Reached only by a value outside the enumeration, so the text is never empty.
    return "it cannot be read";
}

std::optional<size_t> startTileOf(const LastEditionScenario& map, const ScenarioStartLocation& start) {
    return TileGrid(map.width, map.height, false).at(start.x, start.y);  // no wrap: off the map is none
}
