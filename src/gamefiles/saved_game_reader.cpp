#include "gamefiles/saved_game_reader.h"

// Filled in with the game-file readers.
void readSavedGame(const std::string&) {}
