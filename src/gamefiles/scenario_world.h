#pragma once
// What a scenario file says about its world beyond the terrain, for "tilewerk info": the
// world size ("WCHR" +60: the size index 0-4 in versions after 2.x, the map size row in the
// first edition's 2.x), the flags of "WMAP" (the world block's +160: bit 0 x-wrap, bit 1 y-wrap,
// bit 2 polar ice caps) and the number of continents ("CONT" count).
#include <cstddef>
#include <cstdint>
#include <optional>
#include "layouts/world_block.h"

struct ScenarioWorld {
    std::optional<int32_t> worldSize;
    std::optional<uint32_t> flags;
    std::optional<int32_t> continents;
};

using world_block::polarIceFlag;
using world_block::xWrapFlag;
using world_block::yWrapFlag;

// From the decoded bytes of a scenario file. Sections are found at any byte offset, each
// taken only when its head is plausible (count 1 and length 52 for "WCHR"; count 1 and a
// record that the file holds, long enough for its R resource entries and the world block
// (4 + 4R + 164 bytes), for "WMAP", as the map reader takes it; for "CONT" a count of 0 or more
// whose records the file holds, each of length 8); the first plausible one of each counts.
// A tile section is stepped over by its records' lengths so that no tag is looked for
// inside it.
ScenarioWorld readScenarioWorld(const uint8_t* data, size_t size);
