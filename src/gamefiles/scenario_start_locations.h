#pragma once
// The start locations of a last-edition scenario and what judging them needs: the map's size
// and wrap, each tile's terrain byte and resource, and how many resource types the rules in
// force have (26 under the game's default rules; a scenario with rules of its own numbers
// its resources in its own list). For "tilewerk check FILE.biq".
//
// From the decoded bytes of the file. Sections are found at any byte offset, each taken only
// when its head is plausible:
//   - "WMAP" of count 1 whose record the file holds, with R (its int32 at +12) of 0 or more
//     and the world block at +16 + 4R inside the record: height at +4, width at +24, the
//     flags (bit 0 x-wrap) in the record's last int32;
//   - then "TILE" whose count is width x height / 2 (a map of at most 1024 x 1024), whose
//     records are all of length 45 and lie in the file: each tile's terrain at +38 and
//     resource at +6 (from the record's length field);
//   - then "SLOC" whose count of 0 or more records the file holds, each of length 16 or more:
//     owner type, owner, x and y. A game has 32 player slots; of a file that claims more than
//     maxScenarioStarts, only the first so many are kept, so that judging each against every
//     tile stays in proportion to the file.
// Nothing is allocated before the file is known to hold what it is for.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

constexpr size_t maxScenarioStarts = 1024;

struct ScenarioStartLocation {
    int32_t ownerType;
    int32_t owner;
    int32_t x;
    int32_t y;
};

struct ScenarioStarts {
    int32_t width = 0;
    int32_t height = 0;
    bool xWrap = false;
    int32_t resourceTypes = 0;
    std::vector<uint8_t> codes;      // per tile, record order
    std::vector<int32_t> resources;  // per tile, -1 none
    std::vector<ScenarioStartLocation> starts;  // in file order, at most maxScenarioStarts
    size_t startsInFile = 0;                    // the SLOC records, kept or not
};

// The record index of a start location's tile; none where (x, y) is no tile of the map (off
// it, or x + y odd). Any int32 the file holds may be asked.
std::optional<size_t> startTileOf(const ScenarioStarts& map, const ScenarioStartLocation& start);

// None when the file holds no last-edition map (a "WMAP" followed by a "TILE" of 45-byte
// records); a map without a "SLOC" section has no start locations.
std::optional<ScenarioStarts> readScenarioStarts(const uint8_t* data, size_t size);
