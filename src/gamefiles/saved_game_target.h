#pragma once
// Where one load of a saved game puts what it reads, whichever edition's walk reads it.
#include <cstdint>
#include <string>
#include <vector>
#include "gamefiles/game_records.h"
#include "gamefiles/map_rebuild.h"

// The lists are appended to, in file order.
struct SavedGameTarget {
    MapTarget map;
    int32_t& mapSizeIndex;
    std::vector<LeaderEntry>& leaders;
    std::vector<UnitRecord>& units;
    std::vector<CityRecord>& cities;
    std::vector<std::string>& playerItems;  // new items for the player selector
};
