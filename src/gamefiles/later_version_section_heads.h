#pragma once
// The heads of the map sections of scenario versions after 2.x, as every reader of them takes them: a
// section is believed only when its head is plausible, because its tag may as well be four
// letters inside other data. Offsets count from the first byte of a section's tag.
#include <cstddef>
#include <cstdint>
#include <optional>
#include "bytes/byte_reader.h"
#include "layouts/scenario_sections.h"
#include "layouts/world_block.h"

namespace later_version_sections {

using sections::countAt;
using sections::headBytes;
using sections::lengthAt;
using sections::mapSizeIndexAt;  // in "WCHR"
constexpr uint32_t wchrLength = uint32_t(sections::wchrLength);
constexpr size_t resourceCountAt = sections::resourceTypesAt;  // in "WMAP": R, then R int32 and the world block
constexpr uint32_t worldBlockLength = uint32_t(world_block::blockBytes);

inline bool hasSingleHead(const bytes::ByteReader& file, size_t at) {
    return file.has(at, headBytes) && file.i32(at + countAt) == 1;
}

// A "WCHR" of count 1 and length 52 that the file holds whole.
inline bool isWchrAt(const bytes::ByteReader& file, size_t at) {
    return hasSingleHead(file, at) && file.u32(at + lengthAt) == wchrLength && file.has(at, headBytes + wchrLength);
}

// The record length of a "WMAP" of count 1 whose record the file holds whole and which has
// room for its R resource entries and then the world block (4 + 4R + 164 bytes at least);
// none for any other head.
inline std::optional<uint32_t> wmapLengthAt(const bytes::ByteReader& file, size_t at) {
    if (!hasSingleHead(file, at) || !file.has(at, resourceCountAt + 4)) return std::nullopt;
    const uint32_t length = file.u32(at + lengthAt);
    const int32_t resources = file.i32(at + resourceCountAt);
    if (resources < 0 || 4 + 4 * uint64_t(resources) + worldBlockLength > length) return std::nullopt;
    if (!file.has(at + headBytes, length)) return std::nullopt;
    return length;
}

// The map's flags (bit 0 x-wrap, bit 1 y-wrap, bit 2 polar ice) of a "WMAP" that
// wmapLengthAt takes: the world block's own field, which is the record's last int32 only
// when nothing follows the block.
inline uint32_t wmapFlagsAt(const bytes::ByteReader& file, size_t at) {
    return file.u32(at + sections::worldBlockAt(file.i32(at + resourceCountAt)) + world_block::flagsAt);
}

// The record count of a "CONT" of 0 or more records of length 8 that the file holds whole;
// none for any other head.
inline std::optional<int32_t> contCountAt(const bytes::ByteReader& file, size_t at) {
    constexpr uint32_t recordLength = uint32_t(sections::contLength);
    constexpr uint64_t recordBytes = 4 + recordLength;
    const size_t first = at + sections::firstRecordAt;
    if (!file.has(at, sections::firstRecordAt)) return std::nullopt;
    const int32_t count = file.i32(at + countAt);
    if (count < 0 || uint64_t(count) * recordBytes > file.size() - first) return std::nullopt;
    for (int32_t i = 0; i < count; ++i)
        if (file.u32(first + size_t(i) * recordBytes) != recordLength) return std::nullopt;
    return count;
}

// Where the next section starts after a "CONT" of that many records.
inline size_t contEnd(size_t at, int32_t count) {
    return at + sections::firstRecordAt + size_t(count) * (4 + uint32_t(sections::contLength));
}

}  // namespace later_version_sections
