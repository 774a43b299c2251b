#pragma once
// The work of the saved-game reader as a function of its inputs, so that tests and the fuzzer
// call it on bytes: the eight section kinds found by the tag scan.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "gamefiles/game_records.h"
#include "gamefiles/map_rebuild.h"

// Where one load puts what it reads. The lists are appended to, in file order.
struct SavedGameTarget {
    MapTarget map;
    int32_t& mapSizeIndex;
    std::vector<LeaderEntry>& leaders;
    std::vector<UnitRecord>& units;
    std::vector<CityRecord>& cities;
    std::vector<std::string>& playerItems;  // new items for the player selector
};

// Returns the size of the final copy onto the display: width x width of the last whole
// "WRLD" section of length 164, or 0 x 0 when there is none.
SurfaceSize decodeSavedGame(const uint8_t* data, size_t size, SavedGameTarget target);
