#pragma once
// Which edition of the game wrote a file, and so which walk its reader must take. Told
// by the header: a scenario file starts with its scenario header; a saved game carries the
// header of its scenario after its own "BIC " section.
#include <cstddef>
#include <cstdint>

enum class Edition { first, second, last, unknown };

// "first", "second", "last" or "unknown".
const char* editionName(Edition edition);

// The walks the scenario reader knows: the first edition's as released, version 2.x,
// read by the tag scan over even offsets with 26-byte tile records (docs/formats.md, "First
// edition as read"); and that of every later version (the first edition's 3.x and 4.x, the
// second edition's 11, the last edition's 12), whose sections may lie at any offset and
// whose tile records carry their own lengths. "Later" on the reading path always means
// "a version after 2.x", never the last edition alone; the writer, which writes the last
// edition only, says "last" (biq/last_*.h). "Layout" names byte offsets alone (layouts/).
enum class ScenarioWalk { firstEdition, laterVersions };

// Scenario files: the edition that the header names ("BIC ", "BICX" or "BICQ", then
// "VER#", the major version at 24: 2-4 first, 11 second, 12 last), unknown without one.
Edition scenarioEdition(const uint8_t* data, size_t size);
// Later versions for every scenario header other than "BIC " with major version 2; a file
// without a scenario header keeps the first edition's walk, as every file did before later
// versions were read.
ScenarioWalk scenarioWalk(const uint8_t* data, size_t size);

// The walks the saved-game reader knows: the first edition's (the tag scan) and the last
// edition's, whose sections lie at any offset.
enum class SavedGameWalk { firstEdition, lastEdition };

// Saved games: "CIV3", at 30 a "BIC " section of length L, at 38 + L the carried scenario
// header, whose edition is the save's; unknown when the save has no such header.
Edition savedGameEdition(const uint8_t* data, size_t size);
// The last edition's walk when the carried header is "BICQVER#" with major version 12.
SavedGameWalk savedGameWalk(const uint8_t* data, size_t size);
