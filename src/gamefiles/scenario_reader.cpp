#include "gamefiles/scenario_reader.h"
#include "gamefiles/game_file_decoding.h"
#include "map/repaint.h"
#include "platform/platform.h"
#include "scenario/map_size.h"

void readScenario(const std::string& path) {
    const std::optional<std::vector<uint8_t>> bytes = platform::readFile(path);
    if (!bytes) return;
    readScenarioBytes(*bytes);
}

// The final copy and the repaint also run for an empty file and for one in which the scan
// found nothing. Without a whole "WMAP" section the copy is 0 x 0: the display keeps what it
// showed, markers included.
GameFileFacts readScenarioBytes(const std::vector<uint8_t>& bytes) {
    const DecodedGameFile decoded =
        decodeScenarioFile(bytes.data(), bytes.size(), {terrainSurface, displaySurface, terrainPalette}, mapSizeIndex);
    copyTerrainToDisplay(decoded.copy.width, decoded.copy.height);
    requestRepaint();
    return decoded.facts;
}
