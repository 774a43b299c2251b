#pragma once
// Blocks of the later editions' game files for the tests, with their fields at the offsets
// measured on real files (counted from the first byte of a section's tag). The bytes no
// field uses are 0x5A, as in game_file_builder.h.
#include <string>
#include "game_file_builder.h"

namespace game_files {

// A scenario header: the tag ("BIC ", "BICX" or "BICQ"), "VER#", count 1, length 720, two
// int32, the major version at 24, the minor at 28, and the 720 bytes.
inline Bytes scenarioHeader(const std::string& tag, int32_t major, int32_t minor = 0) {
    Bytes b(728, unusedByte);
    putText(b, 0, tag + "VER#");
    putInt32(b, 8, 1);
    putInt32(b, 12, 720);
    putInt32(b, 24, major);
    putInt32(b, 28, minor);
    return b;
}

// "WCHR", count, length 52, 13 int32 of which the last (at 60) is the map size index.
inline Bytes laterWchr(int32_t mapSizeIndex, int32_t count = 1, int32_t length = 52) {
    Bytes b(64, unusedByte);
    putText(b, 0, "WCHR");
    putInt32(b, 4, count);
    putInt32(b, 8, length);
    putInt32(b, 60, mapSizeIndex);
    return b;
}

// "WMAP", count, length 4 + 4R + 164, R resource entries at 12, then the world block at
// 16 + 4R with the height at +4 and the width at +24.
inline Bytes laterWmap(int32_t width, int32_t height, int32_t resources, int32_t count = 1) {
    const size_t block = 16 + 4 * size_t(resources);
    Bytes b(block + 164, unusedByte);
    putText(b, 0, "WMAP");
    putInt32(b, 4, count);
    putInt32(b, 8, int64_t(b.size()) - 12);
    putInt32(b, 12, resources);
    putInt32(b, block + 4, height);
    putInt32(b, block + 24, width);
    return b;
}

// A tile record of lengthField + 4 bytes with the terrain code at codeAt.
struct TileRecord {
    uint32_t lengthField;
    size_t codeAt;
    uint8_t code;
};
inline TileRecord record22(uint8_t code) { return {22, 15, code}; }
inline TileRecord record23(uint8_t code) { return {23, 15, code}; }
inline TileRecord record29(uint8_t code) { return {29, 15, code}; }
inline TileRecord record45(uint8_t code) { return {45, 38, code}; }  // last-edition numbering

inline Bytes laterTileSection(int32_t count, const std::vector<TileRecord>& records) {
    Bytes b(8, unusedByte);
    putText(b, 0, "TILE");
    putInt32(b, 4, count);
    for (const TileRecord& r : records) {
        Bytes record(size_t(r.lengthField) + 4, unusedByte);
        putInt32(record, 0, r.lengthField);
        if (r.codeAt < record.size()) record[r.codeAt] = r.code;
        if (r.lengthField == 45) record[15] = 0;  // as in real files
        b.insert(b.end(), record.begin(), record.end());
    }
    return b;
}

// The start of a last-edition save: "CIV3" and 26 bytes, at 30 a "BIC " section of length
// 524, at 562 the carried scenario header with its major version at +24.
inline Bytes lastEditionSaveHead(const std::string& carriedTag = "BICQ", int32_t major = 12) {
    Bytes b(30, unusedByte);
    putText(b, 0, "CIV3");
    GameFileBuilder head;
    head.raw(b).section("BIC ", 524, Bytes(524, unusedByte)).raw(scenarioHeader(carriedTag, major, 8));
    return head.bytes();
}

// Sections of a last-edition save, whole: tag, length, data.
inline Bytes lastLead(int32_t ownerId, int32_t playerNumber, uint32_t length = 5532) {
    Bytes data(length, unusedByte);
    putInt32(data, 0, ownerId);
    putInt32(data, 4, playerNumber);
    data.resize(length);
    return GameFileBuilder().section("LEAD", length, data).bytes();
}
inline Bytes lastWorld(int32_t width, int32_t height, uint32_t length = 164) {
    Bytes data(length, unusedByte);
    putInt32(data, 4, height);
    putInt32(data, 24, width);
    data.resize(length);
    return GameFileBuilder().section("WRLD", length, data).bytes();
}
// A tile: four "TILE" sections of lengths 36, 12, 4 and 128; the terrain code at +57.
inline Bytes lastTile(uint8_t code, uint32_t secondLength = 12) {
    GameFileBuilder b;
    b.section("TILE", 36, Bytes(36, unusedByte)).section("TILE", secondLength, Bytes(12, unusedByte));
    b.section("TILE", 4, Bytes(4, unusedByte)).section("TILE", 128, Bytes(128, unusedByte));
    Bytes tile = b.bytes();
    tile[57] = code;
    return tile;
}
inline Bytes lastUnit(int32_t x, int32_t y, int32_t owner, int32_t unitType, uint32_t length = 472) {
    Bytes data(length, unusedByte);
    putInt32(data, 4, x);
    putInt32(data, 8, y);
    putInt32(data, 20, owner);
    putInt32(data, 32, unitType);
    data.resize(length);
    return GameFileBuilder().section("UNIT", length, data).bytes();
}
// A city start: "CITY" of length 136 and the sections after it, 556 bytes from the tag in
// all: x, y, owner at 12, 14, 16, the name at 392 (zero-ended when shorter than 24 bytes),
// the population at 552.
inline Bytes lastCity(uint16_t x, uint16_t y, uint8_t owner, const std::string& name, int32_t population,
                      uint32_t length = 136) {
    Bytes b = GameFileBuilder().section("CITY", length, Bytes(136, unusedByte)).fillTo(556).bytes();
    b.resize(556, unusedByte);
    putUint16(b, 12, x);
    putUint16(b, 14, y);
    b[16] = owner;
    putText(b, 392, name);
    if (name.size() < 24) b[392 + name.size()] = 0;
    putInt32(b, 552, population);
    return b;
}

}  // namespace game_files
