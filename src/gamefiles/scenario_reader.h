#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Rebuilds the terrain image of a scenario file in the surfaces and sets mapSizeIndex, then
// copies the terrain onto the display and requests a repaint. A file that cannot be opened
// changes nothing. Shows no message.
void readScenario(const std::string& path);
// The same for a file already read whole (the command line, which reports unreadable files).
void readScenarioBytes(const std::vector<uint8_t>& bytes);
