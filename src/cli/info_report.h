#pragma once
// What "tilewerk info" reports of the loaded map: the map size index, the surface size, and
// the leaders, units, cities and player selector items a saved game gave.
#include <ostream>

void printInfoText(std::ostream& out);
// One JSON object with the keys mapSizeIndex, width, height, leaders, units, cities, players.
void printInfoJson(std::ostream& out);
