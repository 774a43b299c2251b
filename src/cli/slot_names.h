#pragma once
// What the command line calls the sixteen palette slots.
#include <cstddef>

// "desert" ... "ocean" for the terrain slots 0-13, then "unit marker" and "city marker".
const char* slotName(size_t slot);
