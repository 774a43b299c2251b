/*
 * Gives the three program-wide lists their one definition, each starting empty.
 */
#include "gamefiles/game_records.h"

std::vector<LeaderEntry> leaderList;
std::vector<UnitRecord> unitList;
std::vector<CityRecord> cityList;
