#pragma once
// Section tags of the game files. A tag is the four letters as they lie in the file, read
// as one little-endian 32-bit number, so a 4-byte window compares with a single test and
// the readers can switch over tags with the constants as case labels.
#include <cstdint>

constexpr uint32_t makeTag(const char (&letters)[5]) {
    return uint32_t(uint8_t(letters[0])) | uint32_t(uint8_t(letters[1])) << 8 |
           uint32_t(uint8_t(letters[2])) << 16 | uint32_t(uint8_t(letters[3])) << 24;
}

// Scenario files.
constexpr uint32_t wchrTag = makeTag("WCHR");
constexpr uint32_t wmapTag = makeTag("WMAP");
constexpr uint32_t tileTag = makeTag("TILE");

// Saved games (which use "TILE" too).
constexpr uint32_t gameTag = makeTag("GAME");
constexpr uint32_t cnslTag = makeTag("CNSL");
constexpr uint32_t leadTag = makeTag("LEAD");
constexpr uint32_t wrldTag = makeTag("WRLD");
constexpr uint32_t unitTag = makeTag("UNIT");
constexpr uint32_t cityTag = makeTag("CITY");
constexpr uint32_t ctznTag = makeTag("CTZN");
