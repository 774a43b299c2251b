#pragma once
// The saved-game reader's walk of every save but the last edition's, as a function of the
// bytes, so that tests and the fuzzer call it on them: the eight section kinds found by the
// tag scan. See docs/formats.md, "Saved games (first-edition walk)".
#include <cstddef>
#include <cstdint>
#include "gamefiles/saved_game_target.h"

// Returns the size of the final copy onto the display: width x width of the last whole
// "WRLD" section of length 164, or 0 x 0 when there is none.
SurfaceSize decodeFirstEditionSave(const uint8_t* data, size_t size, SavedGameTarget target);
