#pragma once
// Everything a last-edition scenario holds that the command line and the window read beside
// its terrain picture: the world settings, each tile's terrain code, river byte, resource,
// overlays and bonus bits, the start locations and the continents. One reader with one set
// of rules serves "tilewerk check FILE.biq", "tilewerk info", "tilewerk export --features"
// and the window, so that they cannot disagree about a file; when it finds no map it says
// why (ScenarioReadError, scenarioReadText). See docs/formats.md, "Reading a last-edition
// scenario".
//
// From the decoded bytes of the file. Sections are found at any byte offset, each taken only
// when its head is plausible:
//   - "WCHR" of count 1 and length 52: the world size at +60;
//   - "WMAP" of count 1 whose record the file holds, with R (its int32 at +12) of 0 or more
//     and the world block at +16 + 4R inside the record, giving a map size the game allows
//     (game_limits.h) with an even width: height at block +4, width at +24, flags at +160;
//   - then the first "TILE" whose count is the map's tiles and whose first record has length
//     45: every record must have length 45 and lie whole in the file (terrain +38, river +4,
//     resource +6, overlays +33, bonuses +43 from the record's length field);
//   - then "CONT" of records of length 8: the continent count;
//   - then "SLOC" whose count of 0 or more records the file holds, each of length 16 or more
//     (owner type, owner, x, y; a longer record's further bytes are passed over). These
//     records are the start locations; the tiles' start bit is the editor's copy of them and
//     is not counted. Of a file that claims more than maxScenarioStarts, only the first so
//     many are kept, so that judging each against every tile stays in proportion to the file.
// Nothing is allocated before the file is known to hold what it is for.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "gamefiles/game_edition.h"
#include "gamefiles/scenario_world.h"

constexpr size_t maxScenarioStarts = 1024;

struct ScenarioStartLocation {
    int32_t ownerType;
    int32_t owner;
    int32_t x;
    int32_t y;
};

struct LastEditionScenario {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t flags = 0;  // "WMAP": bit 0 x-wrap, bit 1 y-wrap, bit 2 polar ice
    // The rules' own count of resource types ("WMAP" +12): the default rules' 26 unless the
    // file has rules of its own, which number the tiles' resources in their own list.
    int32_t resourceTypes = 0;
    // The world settings as readScenarioWorld reports them (flags, world size, continents).
    ScenarioWorld world;
    // Per tile, record order.
    std::vector<uint8_t> codes;
    std::vector<int32_t> resources;
    std::vector<uint8_t> rivers;
    std::vector<uint32_t> overlays;
    std::vector<uint32_t> bonuses;
    // The "SLOC" records in file order, at most maxScenarioStarts, those off the map included.
    std::vector<ScenarioStartLocation> starts;
    size_t startsInFile = 0;  // the "SLOC" records, kept or not
    // The tiles those kept records name, in tile order, each once; records off the map are
    // passed over.
    std::vector<size_t> startTiles;
};

// Why a file gives no last-edition map: one value for each check, each with one sentence.
enum class ScenarioReadError {
    none,
    noHeader,          // no scenario header that names an edition
    otherEdition,      // the header is the first or second edition's
    noWorldMap,        // no "WMAP" of a map size the game allows
    noTiles,           // no "TILE" section of 45-byte records for the whole map
    tilesCutOff,       // the file ends inside that section (tilesWhole of tilesOfMap records)
    noMemory,          // the system could not give the room the tiles need
};

struct LastEditionScenarioRead {
    ScenarioReadError error = ScenarioReadError::none;
    Edition edition = Edition::unknown;  // the header's
    size_t tilesWhole = 0;               // tilesCutOff: the records the file holds whole
    size_t tilesOfMap = 0;               // tilesCutOff: the records the map has
    std::optional<LastEditionScenario> scenario;  // set exactly when error is none
};

LastEditionScenarioRead readLastEditionScenario(const uint8_t* data, size_t size);

// The reason as a sentence without a capital or a full stop, to follow "FILE: ". Never
// empty.
std::string scenarioReadText(const LastEditionScenarioRead& read);

// The record index of a start location's tile; none where (x, y) is no tile of the map (off
// it, or x + y odd). Any int32 the file holds may be asked.
std::optional<size_t> startTileOf(const LastEditionScenario& map, const ScenarioStartLocation& start);
