/*
 * Runs the scenario or saved-game decoder for its terrain codes, world settings and facts.
 * readGameFileMap does the work, and readTileCodes keeps only the codes and, if asked, the facts.
 */
#include "gamefiles/tile_code_reading.h"
#include <string>
#include <utility>
#include <vector>
#include "gamefiles/edition_dispatch.h"
#include "gamefiles/game_records.h"

TileCodeGrid readTileCodes(const uint8_t* data, size_t size, FileKind kind, GameFileFacts* facts) {
    GameFileMap read = readGameFileMap(data, size, kind);
    if (facts) *facts = read.facts;
    // A member of a local is not moved by a plain return, so without std::move the whole grid
    // would be copied.
    return std::move(read.codes);
}

GameFileMap readGameFileMap(const uint8_t* data, size_t size, FileKind kind) {
    GameFileMap read;
    if (kind == FileKind::bitmap) return read;
    Surface terrain, display;
    // The target points into read, so read must stay in place until the decoder has returned.
    const MapTarget map{terrain, display, builtInPalette(), &read.codes};  // the colours are not used
    int32_t mapSizeIndex = -1;
    if (kind == FileKind::scenario) {
        DecodedGameFile decoded = decodeScenarioByEdition(data, size, map, mapSizeIndex);
        read.world = decoded.world;
        read.facts = decoded.facts;
        read.lastEdition = std::move(decoded.lastEdition);
        return read;
    }
    std::vector<LeaderEntry> leaders;
    std::vector<UnitRecord> units;
    std::vector<CityRecord> cities;
    std::vector<std::string> playerItems;
    const DecodedGameFile decoded = decodeSavedGameByEdition(data, size, {map, mapSizeIndex, leaders, units, cities, playerItems});
    read.world = decoded.world;
    read.facts = decoded.facts;
    return read;
}
