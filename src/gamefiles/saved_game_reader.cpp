#include "gamefiles/saved_game_reader.h"
#include <algorithm>
#include <iterator>
#include <new>
#include <utility>
#include "gamefiles/edition_dispatch.h"
#include "gamefiles/game_limits.h"
#include "gamefiles/game_records.h"
#include "map/loaded_game_map.h"
#include "gamefiles/record_decoding.h"
#include "map/surface.h"
#include "platform/platform.h"
#include "map/map_size.h"

bool readSavedGame(const std::string& path) {
    try {
        std::optional<std::vector<uint8_t>> bytes = platform::readFile(path);
        if (!bytes) return false;
        return readSavedGameBytes(std::move(*bytes)).mapFound;
    } catch (const std::bad_alloc&) {
        // The file is too much for this process's memory: the window keeps its picture, its
        // lists and its selector as they were.
        return false;
    }
}

namespace {

// How many of the load's records join the program-wide list: as many as the cap leaves room
// for. Room is made first, so that the append itself cannot fail half way.
template <typename Record>
size_t roomFor(const std::vector<Record>& list, const std::vector<Record>& read, size_t cap) {
    return std::min(read.size(), cap - std::min(cap, list.size()));
}

// An empty list simply takes the load's records (the common case of a first load): no
// second copy of a list that may hold a quarter of a million units.
template <typename Record>
bool takesWhole(const std::vector<Record>& list, const std::vector<Record>& read, size_t count) {
    return list.empty() && count == read.size();
}

template <typename Record>
void makeRoom(std::vector<Record>& list, const std::vector<Record>& read, size_t count) {
    if (!takesWhole(list, read, count)) list.reserve(list.size() + count);
}

template <typename Record>
bool appendUpTo(std::vector<Record>& list, std::vector<Record>& read, size_t count, size_t cap) {
    if (takesWhole(list, read, count)) {
        list.swap(read);
    } else {
        list.insert(list.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.begin() + ptrdiff_t(count)));
    }
    return list.size() >= cap;
}

}  // namespace

// A load appends and never empties the lists or the selector first: after a second saved
// game they hold the records and players of both, and the overlays mark from both. The lists
// never grow past their caps (game_limits.h), and the selector gets the numbers of the
// leaders that joined the list. The file is read into lists, surfaces and a grid of its tiles'
// codes of its own first; only once the whole file is read, and room made in every list, does
// anything program-wide change, so an allocation that fails (std::bad_alloc, passed on)
// leaves everything as it was.
GameFileLoad readSavedGameBytes(const std::vector<uint8_t>& bytes) {
    return readSavedGameBytes(UnpackedGameFile(bytes.data(), bytes.size()));
}

GameFileLoad readSavedGameBytes(std::vector<uint8_t>&& bytes) { return readSavedGameBytes(UnpackedGameFile(std::move(bytes))); }

GameFileLoad readSavedGameBytes(UnpackedGameFile file) {
    int32_t readMapSizeIndex = mapSizeIndex;
    Surface terrain;
    Surface display;
    std::vector<LeaderEntry> leaders;
    std::vector<UnitRecord> units;
    std::vector<CityRecord> cities;
    std::vector<std::string> playerItems;
    TileCodeGrid codes;
    DecodedGameFile decoded = decodeSavedGameByEdition(
        std::move(file),
        {{terrain, display, terrainPalette, &codes}, readMapSizeIndex, leaders, units, cities, playerItems});
    const size_t newLeaders = roomFor(leaderList, leaders, maxLeaders);
    const size_t newUnits = roomFor(unitList, units, maxUnits);
    const size_t newCities = roomFor(cityList, cities, maxCities);
    const ptrdiff_t newItems = std::count_if(leaders.begin(), leaders.begin() + ptrdiff_t(newLeaders),
                                             [](const LeaderEntry& l) { return isListedPlayer(l.playerNumber); });
    makeRoom(leaderList, leaders, newLeaders);
    makeRoom(unitList, units, newUnits);
    makeRoom(cityList, cities, newCities);
    // Nothing below needs memory that may be missing, but the selector's items.
    mapSizeIndex = readMapSizeIndex;
    const bool renewed = terrain.width > 0;
    if (renewed) {
        std::swap(terrainSurface, terrain);
        std::swap(displaySurface, display);
        loadedGameMap = LoadedGameMap{std::move(codes), decoded.world, std::nullopt};
    }
    decoded.facts.capsReached.leaders = appendUpTo(leaderList, leaders, newLeaders, maxLeaders);
    decoded.facts.capsReached.units = appendUpTo(unitList, units, newUnits, maxUnits);
    decoded.facts.capsReached.cities = appendUpTo(cityList, cities, newCities, maxCities);
    for (ptrdiff_t i = 0; i < newItems; ++i) platform::addPlayerItem(playerItems[size_t(i)]);
    playerItems.resize(size_t(newItems));
    copyTerrainToDisplay(decoded.copy.width, decoded.copy.height);
    requestRepaint();
    return {decoded.facts, renewed, std::move(playerItems), decoded.world, std::nullopt};
}
