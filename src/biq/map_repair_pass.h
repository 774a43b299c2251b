#pragma once
// The repairs of map_repairs.h applied to a map.
#include "biq/later_map.h"
#include "biq/map_repairs.h"

// Repairs the map in place (the rules and their order are in map_repairs.h) and says what
// changed. Afterwards every tile holds one of the sixteen codes of the game's files and every
// junction can be drawn by some sheet.
RepairReport repairLaterMap(LaterMap& map, bool xWrap);

// The repairs a map would need, without changing it.
RepairReport repairsNeeded(const LaterMap& map, bool xWrap);
