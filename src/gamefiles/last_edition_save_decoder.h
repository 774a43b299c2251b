#pragma once
// The saved-game reader's walk of the last edition's saves, as a function of the bytes.
// See docs/formats.md, "Last-edition saves".
#include <cstddef>
#include <cstdint>
#include "gamefiles/saved_game_target.h"

// Every byte offset is a window, and a section is taken only at its expected length (the
// uint32 after its tag): "LEAD" 5532 (a LeaderEntry from +8 and +12, its player number listed
// when below 32); "WRLD" 164 (height at +12, width at +32: mapSizeIndex = findMapSize(width),
// surfaces renewed at width x height, cursor reset); a tile as four "TILE" sections in a row
// of lengths 36, 12, 4 and 128 (the last-edition terrain code at +57 from the first tag);
// "UNIT" 472 (x, y, owner, unit type at +12, +16, +28, +40); "CITY" 136 (a city start, see
// lastEditionCityFrom). Tiles are drawn whatever the map's size, once a "WRLD" gave one, each
// in the slot of the terrain its code names (CodeReading::namedTerrain).
// Returns the size of the final copy: width x height of the last whole "WRLD" of length
// 164, 0 x 0 when there is none.
SurfaceSize decodeLastEditionSave(const uint8_t* data, size_t size, SavedGameTarget target);
