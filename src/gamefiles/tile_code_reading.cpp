#include "gamefiles/tile_code_reading.h"
#include <string>
#include <vector>
#include "gamefiles/game_file_decoding.h"
#include "gamefiles/game_records.h"

TileCodeGrid readTileCodes(const uint8_t* data, size_t size, GameFileKind kind, GameFileFacts* facts) {
    TileCodeGrid codes;
    Surface terrain, display;
    const MapTarget map{terrain, display, builtInPalette(), &codes};  // the colours are not used
    int32_t mapSizeIndex = -1;
    if (kind == GameFileKind::scenario) {
        const DecodedGameFile decoded = decodeScenarioFile(data, size, map, mapSizeIndex);
        if (facts) *facts = decoded.facts;
        return codes;
    }
    std::vector<LeaderEntry> leaders;
    std::vector<UnitRecord> units;
    std::vector<CityRecord> cities;
    std::vector<std::string> playerItems;
    const DecodedGameFile decoded = decodeSavedGameFile(data, size, {map, mapSizeIndex, leaders, units, cities, playerItems});
    if (facts) *facts = decoded.facts;
    return codes;
}
