#include "gamefiles/scenario_reader.h"

// Filled in with the game-file readers.
void readScenario(const std::string&) {}
