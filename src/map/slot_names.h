#pragma once
// The names of the sixteen palette slots, as the check report and the command line give them.
#include <cstddef>

// "desert" ... "ocean" for the terrain slots 0-13, then "unit marker" and "city marker".
const char* slotName(size_t slot);
