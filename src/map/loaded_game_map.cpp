/*
 * Gives the header's extern record its single definition, which starts empty.
 */
#include "map/loaded_game_map.h"

std::optional<LoadedGameMap> loadedGameMap;
