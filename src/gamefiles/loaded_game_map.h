#pragma once
// Deprecated place of the loaded game map, which is the shown picture's state and lives
// beside it in map/; kept for the files not yet converted to include it from there.
#include "map/loaded_game_map.h"
