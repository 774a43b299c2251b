#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "gamefiles/game_file_load.h"
#include "gamefiles/game_file_unpacking.h"

// Rebuilds the terrain image of a scenario file in the surfaces and sets mapSizeIndex, then
// copies the terrain onto the display and requests a repaint. A file that cannot be opened
// changes nothing. Shows no message. Returns whether the file's map is now the picture (the
// window names the map on show by it); a file without a map leaves the earlier one. A compressed file is read from its decoded bytes, and
// the scenario header chooses the walk of its edition's layout (decodeScenarioByEdition).
bool readScenario(const std::string& path);
// The same for a file already read whole (the command line, which reports unreadable files
// and, from the result, the file's edition, whether it was compressed and whether it held a
// map).
GameFileLoad readScenarioBytes(const std::vector<uint8_t>& bytes);
// The same, letting a compressed file's bytes go once they are unpacked (readScenario does).
GameFileLoad readScenarioBytes(std::vector<uint8_t>&& bytes);
GameFileLoad readScenarioBytes(UnpackedGameFile file);
