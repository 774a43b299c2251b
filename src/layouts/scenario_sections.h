#pragma once
// What the scenario files of every edition share: the form of a section, the header record,
// "WCHR", the form of "WMAP" around its world block (world_block.h) and the "CONT" record.
// The readers and writers of each edition (first_edition.h, last_edition.h) build on it.
// See docs/formats.md, "Conventions", "Editions and headers", "WMAP and the world block"
// and "CONT".
#include <cstddef>
#include <cstdint>
#include "layouts/world_block.h"

namespace sections {

// A section is its tag, an int32 count and the records, each an int32 length L and L
// bytes. Offsets count from the first byte of the tag.
constexpr size_t countAt = 4;
constexpr size_t firstRecordAt = 8;  // the first record's length field
constexpr size_t lengthAt = firstRecordAt;
constexpr size_t headBytes = 12;  // tag, count and the length of a single record

// The header record that starts every scenario: "BIC " or "BICX", then "VER#", count 1,
// length 720; two int32 that carry nothing, the major and minor version, then the
// description and the title, zero-terminated and zero-padded.
constexpr size_t headerHeadBytes = 16;  // its two tags, count and length
constexpr int32_t headerLength = 720;
constexpr size_t headerBytes = headerHeadBytes + headerLength;  // 736
constexpr size_t majorVersionAt = 24;
constexpr size_t minorVersionAt = 28;
constexpr size_t descriptionAt = 32;
constexpr size_t descriptionBytes = 640;
constexpr size_t titleBytes = 64;
static_assert(descriptionAt + descriptionBytes + titleBytes == headerBytes, "the texts end the header");

// "WCHR", the world's characteristics: twelve int32 (the selected and the actual value of
// climate, barbarians, landform, ocean coverage, temperature and age), then the map size
// row (first edition) or world size (later editions) as an int32.
constexpr int32_t wchrLength = 52;
constexpr size_t wchrBytes = headBytes + wchrLength;  // 64
constexpr int32_t worldCharacteristics = 12;
constexpr size_t mapSizeIndexAt = headBytes + 4 * worldCharacteristics;  // 60
static_assert(mapSizeIndexAt + 4 == wchrBytes, "the size index ends the section");

// "WMAP": R, the number of resource types, then R int32 resource counts, then the world
// block, which ends the record. R differs between editions and rule sets.
constexpr size_t resourceTypesAt = 12;
constexpr size_t resourceCountsAt = 16;
constexpr size_t worldBlockAt(int32_t resourceTypes) {
    return resourceCountsAt + 4 * size_t(resourceTypes);
}
constexpr int32_t wmapLength(int32_t resourceTypes) {
    return 4 + 4 * resourceTypes + int32_t(world_block::blockBytes);
}

// A "CONT" record: int32 class (1 land, 0 water), int32 number of tiles.
constexpr int32_t contLength = 8;

}  // namespace sections
