#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "gamefiles/game_file_load.h"
#include "gamefiles/game_file_unpacking.h"

// Rebuilds a saved game's terrain and appends its leaders, units and cities to the record
// lists and its player numbers to the selector, then copies the terrain onto the display and
// requests a repaint. A file that cannot be opened changes nothing. Shows no message.
// Returns whether the file's map is now the picture, as readScenario does. A
// compressed file is read from its decoded bytes, and the header of the scenario the save
// carries chooses the walk of its edition's layout (decodeSavedGameByEdition).
bool readSavedGame(const std::string& path);
// The same for a file already read whole (the command line, which reports unreadable files
// and, from the result, the file's edition, whether it was compressed, whether it held a map
// and the player numbers it added to the selector).
GameFileLoad readSavedGameBytes(const std::vector<uint8_t>& bytes);
// The same, letting a compressed file's bytes go once they are unpacked (readSavedGame does).
GameFileLoad readSavedGameBytes(std::vector<uint8_t>&& bytes);
GameFileLoad readSavedGameBytes(UnpackedGameFile file);
