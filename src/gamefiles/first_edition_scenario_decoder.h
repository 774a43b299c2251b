#pragma once
// The scenario reader's walk of the first edition as released (version 2.x, what "Generate
// Map" writes, and files without a scenario header), as a function of its inputs, so that
// tests and the fuzzer call it on bytes: the "WCHR", "WMAP" and "TILE" sections found by
// the tag scan. See docs/formats.md, "First edition as read".
#include <cstddef>
#include <cstdint>
#include "gamefiles/map_rebuild.h"

// Sets mapSizeIndex from each "WCHR" section, takes width and height from each "WMAP"
// section, and rebuilds the terrain image at each "TILE" section. Returns the size of the
// final copy onto the display (0 x 0 when the file has no whole "WMAP" section).
SurfaceSize decodeFirstEditionScenario(const uint8_t* data, size_t size, MapTarget target, int32_t& mapSizeIndex);
