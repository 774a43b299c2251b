#include "gamefiles/tile_code_reading.h"
#include <string>
#include <vector>
#include "gamefiles/game_file_decoding.h"
#include "gamefiles/game_records.h"

TileCodeGrid readTileCodes(const uint8_t* data, size_t size, GameFileKind kind) {
    TileCodeGrid codes;
    Surface terrain, display;
    const MapTarget map{terrain, display, builtInPalette(), &codes};  // the colours are not used
    int32_t mapSizeIndex = -1;
    if (kind == GameFileKind::scenario) {
        decodeScenarioFile(data, size, map, mapSizeIndex);
        return codes;
    }
    std::vector<LeaderEntry> leaders;
    std::vector<UnitRecord> units;
    std::vector<CityRecord> cities;
    std::vector<std::string> playerItems;
    decodeSavedGameFile(data, size, {map, mapSizeIndex, leaders, units, cities, playerItems});
    return codes;
}
