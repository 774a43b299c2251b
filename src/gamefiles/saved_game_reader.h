#pragma once
#include <string>

// Rebuilds a saved game's terrain and appends its leaders, units and cities to the
// record lists and its player numbers to the selector.
void readSavedGame(const std::string& path);
