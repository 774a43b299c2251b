#pragma once
// The GAME section of a map-only last-edition scenario. The game's editor writes the same
// record into every map-only file whatever the map, so it is a constant here: tag "GAME",
// count 1, length 7,581, then the data (106 of its bytes non-zero).
#include <cstdint>
#include <vector>
#include "layouts/last_edition.h"

constexpr int32_t lastGameRecordLength = last_edition::gameLength;

// Appends the whole section.
void appendLastGameSection(std::vector<uint8_t>& out);
