#pragma once
// The leaders, units and cities read from saved games, kept program-wide in file order for
// the player overlays and the tile labels. Empty at start-up; the saved-game reader appends.
#include <cstdint>
#include <string>
#include <vector>

struct LeaderEntry {
    int32_t ownerId = 0;       // the owner value that units and cities carry
    int32_t playerNumber = 0;  // the number the player selector lists
};

struct UnitRecord {
    int32_t x = 0;  // tile column and row, used as pixel positions
    int32_t y = 0;
    int32_t owner = 0;
    int32_t unitType = 0;
};

struct CityRecord {
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t owner = 0;  // compared with owner values as an unsigned number
    std::string name;   // 8-bit text, at most 160 bytes
    int32_t population = 0;
};

extern std::vector<LeaderEntry> leaderList;
extern std::vector<UnitRecord> unitList;
extern std::vector<CityRecord> cityList;
