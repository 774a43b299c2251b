#pragma once
// What the sixteen palette slots are called: in the command line's reports and on the
// palette image's labels.
#include <cstddef>

// "desert" ... "ocean" for the terrain slots 0-13, then "unit marker" and "city marker".
const char* slotName(size_t slot);
