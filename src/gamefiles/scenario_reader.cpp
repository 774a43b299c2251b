#include "gamefiles/scenario_reader.h"
#include <new>
#include <utility>
#include "gamefiles/edition_dispatch.h"
#include "map/loaded_game_map.h"
#include "map/surface.h"
#include "platform/platform.h"
#include "map/map_size.h"

bool readScenario(const std::string& path) {
    try {
        std::optional<std::vector<uint8_t>> bytes = platform::readFile(path);
        if (!bytes) return false;
        return readScenarioBytes(std::move(*bytes)).mapFound;
    } catch (const std::bad_alloc&) {
        // The file is too much for this process's memory: everything stays as it was.
        return false;
    }
}

// The final copy and the repaint also run for an empty file and for one in which the scan
// found nothing. Without a whole "WMAP" section the copy is 0 x 0: the display keeps what it
// showed, markers included. The picture is built in surfaces of the load's own, which are
// given a size only when the file renewed it; the map size, the surfaces and the loaded
// game map are taken over only once the whole file is read, so an allocation that fails
// part way (std::bad_alloc, passed on) changes nothing.
GameFileLoad readScenarioBytes(const std::vector<uint8_t>& bytes) {
    return readScenarioBytes(UnpackedGameFile(bytes.data(), bytes.size()));
}

GameFileLoad readScenarioBytes(std::vector<uint8_t>&& bytes) { return readScenarioBytes(UnpackedGameFile(std::move(bytes))); }

GameFileLoad readScenarioBytes(UnpackedGameFile file) {
    int32_t readMapSizeIndex = mapSizeIndex;
    Surface terrain;
    Surface display;
    TileCodeGrid codes;
    DecodedGameFile decoded =
        decodeScenarioByEdition(std::move(file), {terrain, display, terrainPalette, &codes}, readMapSizeIndex);
    mapSizeIndex = readMapSizeIndex;
    const bool renewed = terrain.width > 0;
    if (renewed) {
        std::swap(terrainSurface, terrain);
        std::swap(displaySurface, display);
        loadedGameMap = LoadedGameMap{std::move(codes), decoded.world, decoded.lastEdition->scenario};
    }
    copyTerrainToDisplay(decoded.copy.width, decoded.copy.height);
    requestRepaint();
    return {decoded.facts, renewed, {}, decoded.world, std::move(decoded.lastEdition)};
}
