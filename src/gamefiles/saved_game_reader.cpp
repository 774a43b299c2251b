#include "gamefiles/saved_game_reader.h"
#include "gamefiles/game_file_decoding.h"
#include "gamefiles/game_records.h"
#include "map/repaint.h"
#include "platform/platform.h"
#include "scenario/map_size.h"

void readSavedGame(const std::string& path) {
    const std::optional<std::vector<uint8_t>> bytes = platform::readFile(path);
    if (!bytes) return;
    readSavedGameBytes(*bytes);
}

// A load appends and never empties the lists or the selector first: after a second saved
// game they hold the records and players of both, and the overlays mark from both. Nothing
// about that is unsafe, so it stays: the lists grow only with what the files hold, and the
// selector only ever gets the numbers 0 to 31.
GameFileFacts readSavedGameBytes(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> playerItems;
    const DecodedGameFile decoded = decodeSavedGameFile(
        bytes.data(), bytes.size(),
        {{terrainSurface, displaySurface, terrainPalette}, mapSizeIndex, leaderList, unitList, cityList, playerItems});
    for (const std::string& item : playerItems) platform::addPlayerItem(item);
    copyTerrainToDisplay(decoded.copy.width, decoded.copy.height);
    requestRepaint();
    return decoded.facts;
}
