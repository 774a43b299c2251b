#pragma once
// The sections of a saved game as its reader takes them: the first-edition walk (the tag
// scan over every save that is not a last-edition one) and the last-edition saves (every
// byte offset tried). See docs/formats.md, "Saved games (first-edition walk)" and
// "Last-edition saves".
#include <cstddef>
#include <cstdint>
#include "layouts/scenario_sections.h"
#include "layouts/world_block.h"

namespace saved_game {

// A section is its tag, a u32 length L and L bytes of data; unlike a scenario's sections it
// has no count. Offsets count from the first byte of the tag.
constexpr size_t lengthAt = 4;
constexpr size_t dataAt = 8;

// Read alike by both walks, offsets in the section's data: the leader's first 8 bytes and
// the unit's first 304.
constexpr size_t leaderReadBytes = 8;
constexpr size_t leaderOwnerIdAt = 0;       // int32
constexpr size_t leaderPlayerNumberAt = 4;  // int32
constexpr size_t unitXAt = 4;               // int32
constexpr size_t unitYAt = 8;               // int32
constexpr size_t unitOwnerAt = 20;          // int32
constexpr size_t unitTypeAt = 32;           // int32
constexpr size_t unitReadBytes = 304;
static_assert(leaderPlayerNumberAt + 4 == leaderReadBytes && unitTypeAt + 4 <= unitReadBytes, "the fields read");

// "WRLD" with the world block as its data; in a last-edition save the "WRLD" right after it
// holds the record of a scenario's "WCHR", whose last int32 is the world size.
constexpr uint32_t worldLength = uint32_t(world_block::blockBytes);
constexpr uint32_t characteristicsLength = uint32_t(sections::wchrLength);
constexpr size_t worldSizeAt = dataAt + (sections::mapSizeIndexAt - sections::headBytes);  // from the tag
constexpr size_t worldFlagsAt = dataAt + world_block::flagsAt;                             // from the tag

}  // namespace saved_game

namespace first_edition_save {

// Offsets count from the data, the byte after L.
constexpr uint32_t tileLength = 28;
constexpr size_t tileCodeAt = 17;  // u8
constexpr size_t otherTileBytes = 118;  // read over after a "TILE" of another length
constexpr uint32_t cityLength = 136;
constexpr size_t cityReadBytes = 540;  // the data and the 404 bytes after the section
constexpr size_t cityXAt = 4;           // u16
constexpr size_t cityYAt = 6;           // u16
constexpr size_t cityOwnerAt = 8;       // u8
constexpr size_t cityNameAt = 376;      // 8-bit text up to its zero byte
constexpr size_t cityNameBytes = 160;
constexpr size_t cityPopulationAt = 536;  // int32
static_assert(cityReadBytes == cityLength + 404 && cityPopulationAt + 4 == cityReadBytes, "the city read");
static_assert(tileCodeAt < tileLength, "the code lies in the tile");

}  // namespace first_edition_save

namespace last_edition_save {

// Offsets count from the section's tag; a section counts only at its length.
constexpr uint32_t leaderLength = 5532;  // 32 of them, one per player slot
constexpr uint32_t unitLength = 472;
constexpr uint32_t cityLength = 136;  // the first of a city's sections
constexpr size_t worldHeightAt = saved_game::dataAt + world_block::heightAt;
constexpr size_t worldWidthAt = saved_game::dataAt + world_block::widthAt;

// A tile is a group of four "TILE" sections in a row: their offsets from the first tag and
// their lengths.
constexpr size_t tilePartAt[4] = {0, 44, 64, 76};
constexpr uint32_t tilePartLength[4] = {36, 12, 4, 128};
constexpr size_t tileGroupBytes = 212;
constexpr size_t tileCodeAt = 57;  // u8, data 5 of the 12-byte section
static_assert(tilePartAt[1] == tilePartAt[0] + saved_game::dataAt + tilePartLength[0] &&
                  tilePartAt[2] == tilePartAt[1] + saved_game::dataAt + tilePartLength[1] &&
                  tilePartAt[3] == tilePartAt[2] + saved_game::dataAt + tilePartLength[2] &&
                  tileGroupBytes == tilePartAt[3] + saved_game::dataAt + tilePartLength[3],
              "the four sections follow one another");
static_assert(tileCodeAt == tilePartAt[1] + saved_game::dataAt + 5, "the code in the second section");

// A city from its first "CITY" tag on; the name lies in the data of the city's fifth "CITY"
// section (the one of length 148).
constexpr size_t cityXAt = 12;     // u16
constexpr size_t cityYAt = 14;     // u16
constexpr size_t cityOwnerAt = 16;  // u8
constexpr size_t cityNameAt = 392;  // 8-bit text up to its zero byte
constexpr size_t cityNameBytes = 24;
constexpr size_t cityPopulationAt = 552;  // int32
static_assert(cityXAt == saved_game::dataAt + first_edition_save::cityXAt &&
                  cityYAt == saved_game::dataAt + first_edition_save::cityYAt &&
                  cityOwnerAt == saved_game::dataAt + first_edition_save::cityOwnerAt,
              "a city's place and owner lie as in the first-edition walk, past the tag and L");

}  // namespace last_edition_save
