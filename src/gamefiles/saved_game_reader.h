#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Rebuilds a saved game's terrain and appends its leaders, units and cities to the record
// lists and its player numbers to the selector, then copies the terrain onto the display and
// requests a repaint. A file that cannot be opened changes nothing. Shows no message.
void readSavedGame(const std::string& path);
// The same for a file already read whole (the command line, which reports unreadable files).
void readSavedGameBytes(const std::vector<uint8_t>& bytes);
