#pragma once
// The first edition's scenario file: what its writer writes (version 2.5, five sections)
// and what its reader takes (2.x, by the tag scan). See docs/formats.md, "First edition as
// written", "First edition as read" and "TILE records (earlier editions)".
#include <cstddef>
#include <cstdint>
#include "layouts/scenario_sections.h"
#include "layouts/world_block.h"

namespace first_edition {

constexpr int32_t majorVersion = 2;
constexpr int32_t minorVersion = 5;  // written; the reader takes every 2.x

// "WMAP" with the first edition's 22 resource types: a record of 256 bytes.
constexpr int32_t resourceTypes = 22;
constexpr int32_t wmapLength = sections::wmapLength(resourceTypes);
constexpr size_t wmapBytes = sections::headBytes + size_t(wmapLength);  // 268
constexpr size_t worldBlockAt = sections::worldBlockAt(resourceTypes);  // from the tag
constexpr size_t heightAt = worldBlockAt + world_block::heightAt;      // 108
constexpr size_t widthAt = worldBlockAt + world_block::widthAt;        // 128
static_assert(worldBlockAt + world_block::blockBytes == wmapBytes, "the world block ends WMAP");

// "TILE": tag, int32 count, then the records one after another.
constexpr size_t tileHeadBytes = 8;

// A tile record of the earlier editions: the first edition's of length 22 (versions 2.x)
// or 23 (3.x, 4.x), and the second edition's of 29; the longer ones add bytes at the end.
// Offsets count from the record's length field.
constexpr uint32_t tileLengthOfVersion2 = 22;
constexpr uint32_t tileLengthOfVersions3And4 = 23;
constexpr uint32_t secondEditionTileLength = 29;
constexpr size_t tileRecordBytes = 4 + tileLengthOfVersion2;  // 26, as written and as read
constexpr size_t riverAt = 4;
constexpr size_t borderAt = 5;
constexpr size_t resourceAt = 6;  // int32, -1 for none
constexpr size_t imageAt = 10;
constexpr size_t sheetAt = 11;  // written as the slot's terrainClass
constexpr size_t overlaysAt = 14;
constexpr size_t terrainAt = 15;  // the terrain code: the slot's terrainCode
constexpr size_t bonusesAt = 16;
constexpr size_t riverCrossingAt = 17;
constexpr size_t barbarianTribeAt = 18;  // int16, -1 for none
constexpr size_t cityAt = 20;            // int16, -1 for none
constexpr size_t colonyAt = 22;          // int16, -1 for none
constexpr size_t continentAt = 24;       // int16, the index of a "CONT" record
static_assert(continentAt + 2 == tileRecordBytes, "the continent ends a version 2 record");

// "CONT" as written: tag, count 1 and one record.
constexpr size_t contBytes = sections::headBytes + size_t(sections::contLength);  // 20

// A written file: the header, "WCHR", "WMAP", the "TILE" head and "CONT" around the records.
constexpr size_t fixedBytes = sections::headerBytes + sections::wchrBytes + wmapBytes + tileHeadBytes + contBytes;
static_assert(fixedBytes == 1096, "1096 + 26 bytes per tile");

}  // namespace first_edition
