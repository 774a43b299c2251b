#pragma once
// The heads of the map sections of scenario versions after 2.x, as every reader of them takes them: a
// section is believed only when its head is plausible, because its tag may as well be four
// letters inside other data. Offsets count from the first byte of a section's tag.
#include <cstddef>
#include <cstdint>
#include <optional>
#include "bytes/byte_reader.h"

namespace later_version_sections {

constexpr size_t countAt = 4;
constexpr size_t lengthAt = 8;
constexpr size_t headBytes = 12;  // tag, count and length of a single record
constexpr uint32_t wchrLength = 52;
constexpr size_t mapSizeIndexAt = 60;  // in "WCHR"
constexpr size_t resourceCountAt = 12;  // in "WMAP": R, then R int32 and the world block
constexpr uint32_t worldBlockLength = 164;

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

}  // namespace later_version_sections
