#pragma once
// Assembles synthetic game files for the tests: sections by tag, length and bytes, and the
// blocks of the documented layouts with their fields at the offsets the layouts give. The
// bytes no field uses are filled with 0x5A, so that a reader which looked at them, or a field
// that should read as zero, shows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace game_files {

using Bytes = std::vector<uint8_t>;
constexpr uint8_t unusedByte = 0x5A;

inline void putInt32(Bytes& b, size_t offset, int64_t value) {
    if (b.size() < offset + 4) b.resize(offset + 4, unusedByte);
    for (size_t i = 0; i < 4; ++i) b[offset + i] = uint8_t(uint64_t(value) >> (8 * i));
}
inline void putUint16(Bytes& b, size_t offset, uint16_t value) {
    if (b.size() < offset + 2) b.resize(offset + 2, unusedByte);
    b[offset] = uint8_t(value);
    b[offset + 1] = uint8_t(value >> 8);
}
inline void putText(Bytes& b, size_t offset, const std::string& text) {
    if (b.size() < offset + text.size()) b.resize(offset + text.size(), unusedByte);
    for (size_t i = 0; i < text.size(); ++i) b[offset + i] = uint8_t(text[i]);
}

class GameFileBuilder {
public:
    // The offset at which the next byte goes.
    size_t size() const { return bytes_.size(); }
    const Bytes& bytes() const { return bytes_; }

    GameFileBuilder& raw(const Bytes& b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); return *this; }
    GameFileBuilder& text(const std::string& t) { putText(bytes_, size(), t); return *this; }
    GameFileBuilder& fill(size_t n, uint8_t value = unusedByte) { bytes_.resize(size() + n, value); return *this; }
    GameFileBuilder& fillTo(size_t offset) { return fill(offset > size() ? offset - size() : 0); }
    GameFileBuilder& int32(int64_t v) { putInt32(bytes_, size(), v); return *this; }
    // A saved-game section: the tag, the length field (which need not match), the data.
    GameFileBuilder& section(const std::string& tag, int64_t length, const Bytes& data) {
        return text(tag).int32(length).raw(data);
    }
    GameFileBuilder& section(const std::string& tag, const Bytes& data) { return section(tag, int64_t(data.size()), data); }
    // Overwrites (or extends) at an offset: probes and decoys placed inside earlier blocks.
    GameFileBuilder& textAt(size_t offset, const std::string& t) { putText(bytes_, offset, t); return *this; }
    // Drops the last n bytes: a file cut off.
    GameFileBuilder& cut(size_t n) { bytes_.resize(bytes_.size() - n); return *this; }

private:
    Bytes bytes_;
};

// Scenario blocks, counted from the tag: "WCHR" of 64 bytes with the map size index at 60;
// "WMAP" of 268 bytes with the height at 108 and the width at 128; "TILE" with its count and
// 26-byte records whose terrain code lies at 15.
inline Bytes wchrBlock(int32_t mapSizeIndex) {
    Bytes b(64, unusedByte);
    putText(b, 0, "WCHR");
    putInt32(b, 60, mapSizeIndex);
    return b;
}
inline Bytes wmapBlock(int32_t width, int32_t height) {
    Bytes b(268, unusedByte);
    putText(b, 0, "WMAP");
    putInt32(b, 108, height);
    putInt32(b, 128, width);
    return b;
}
inline Bytes tileSection(int64_t count, const Bytes& codes) {
    Bytes b(8, unusedByte);
    putText(b, 0, "TILE");
    putInt32(b, 4, count);
    for (uint8_t code : codes) {
        Bytes record(26, unusedByte);
        record[15] = code;
        b.insert(b.end(), record.begin(), record.end());
    }
    return b;
}

// Saved-game data, counted from the start of the data (after the length field).
inline Bytes leadData(int32_t ownerId, int32_t playerNumber) {
    Bytes b;
    putInt32(b, 0, ownerId);
    putInt32(b, 4, playerNumber);
    return b;
}
inline Bytes worldData(int32_t width) {
    Bytes b(164, unusedByte);
    putInt32(b, 24, width);
    return b;
}
inline Bytes tileData(uint8_t code) {
    Bytes b(28, unusedByte);
    b[17] = code;
    return b;
}
inline Bytes unitData(size_t length, int32_t x, int32_t y, int32_t owner, int32_t unitType) {
    Bytes b(36, unusedByte);
    putInt32(b, 4, x);
    putInt32(b, 8, y);
    putInt32(b, 20, owner);
    putInt32(b, 32, unitType);
    b.resize(length, unusedByte);
    return b;
}
// The 540 bytes a "CITY" section of length 136 is read as: its data and the 404 bytes after it.
inline Bytes cityBytes(uint16_t x, uint16_t y, uint8_t owner, const std::string& name, int32_t population) {
    Bytes b(540, unusedByte);
    putUint16(b, 4, x);
    putUint16(b, 6, y);
    b[8] = owner;
    putText(b, 376, name);
    if (name.size() < 160) b[376 + name.size()] = 0;
    putInt32(b, 536, population);
    return b;
}
// A whole "CITY" start: tag, length 136, and the 540 bytes.
inline Bytes citySection(uint16_t x, uint16_t y, uint8_t owner, const std::string& name, int32_t population) {
    return GameFileBuilder().section("CITY", 136, cityBytes(x, y, owner, name, population)).bytes();
}

}  // namespace game_files
