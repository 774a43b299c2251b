#pragma once
// What a saved game says about its world beyond the terrain: the world block ("WRLD" of
// length 164, the same 164 bytes as a scenario's "WMAP" world block: height at data 4,
// width at data 24, the flags at data 160, bit 0 x-wrap, bit 1 y-wrap, bit 2 polar ice
// caps) and, in the "WRLD" of length 52 that follows it, the world characteristics (the 13
// int32 of a scenario's "WCHR" record, the world size index last, at data 48). Saves have
// no "CONT" section: continents stay none.
#include <cstddef>
#include <cstdint>
#include "gamefiles/scenario_world.h"

// From the decoded bytes of a saved game, of any edition. The first "WRLD" of length 164
// that the file holds whole is taken, at any byte offset (last-edition saves put sections at
// odd offsets too); the world size only from a whole "WRLD" of length 52 right after it. Files
// without such a section give none of either. The walk ends at that section: the world
// comes before the tiles, so a large save is not read twice.
ScenarioWorld readSavedGameWorld(const uint8_t* data, size_t size);
