#pragma once
// What "tilewerk info" reports of the loaded map: the file's edition and whether it was
// compressed, the map size index, the surface size, and the leaders, units, cities and
// player selector items a saved game gave.
#include <ostream>
#include "gamefiles/game_file_facts.h"

void printInfoText(std::ostream& out, const GameFileFacts& facts);
// One JSON object with the keys edition, compressed, mapSizeIndex, width, height, leaders,
// units, cities, players.
void printInfoJson(std::ostream& out, const GameFileFacts& facts);
