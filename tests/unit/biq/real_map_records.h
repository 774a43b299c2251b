#pragma once
// The tile records of a real game file as the tests of the last-edition writer need them:
// size, wrap, and per tile (record order) the base class nibble, the stored image and sheet
// and, in scenarios, the stored continent. Found at the offsets docs/formats.md gives, with a
// search of every byte offset (later editions put sections at odd offsets), independent of
// the project's readers. Only the decompressor is shared.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include "gamefiles/game_file_unpacking.h"
#include "biq/terrain_graphics.h"

namespace real_maps {

struct RealMap {
    int32_t width = 0;
    int32_t height = 0;
    bool xWrap = false;
    bool scenario = true;
    std::vector<uint8_t> bases;        // last edition's numbering of the base nibble
    std::vector<uint8_t> codes;        // terrain bytes, last edition's numbering
    std::vector<TileGraphics> stored;  // image, sheet
    std::vector<int32_t> continents;   // scenarios only
};

inline int32_t int32At(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}
inline int32_t int16At(const std::vector<uint8_t>& b, size_t at) { return int16_t(uint16_t(b[at] | b[at + 1] << 8)); }

inline std::optional<size_t> findTag(const std::vector<uint8_t>& b, const char* tag, size_t from, size_t needed,
                                     bool (*fits)(const std::vector<uint8_t>&, size_t)) {
    for (size_t at = from; at + needed <= b.size(); ++at)
        if (std::memcmp(&b[at], tag, 4) == 0 && fits(b, at)) return at;
    return std::nullopt;
}

// First and second editions: coast, sea, ocean are 9, 10, 11.
inline uint8_t renumberEarlier(uint8_t nibble) { return nibble >= 9 && nibble <= 11 ? uint8_t(nibble + 2) : nibble; }

inline std::optional<RealMap> readRealMap(const std::vector<uint8_t>& file) {
    UnpackedGameFile unpacked(file.data(), file.size());
    const std::vector<uint8_t> b(unpacked.data(), unpacked.data() + unpacked.size());
    RealMap map;
    size_t block;  // the world block: height +4, width +24, flags +160
    if (b.size() > 4 && std::memcmp(b.data(), "CIV3", 4) == 0) {
        map.scenario = false;
        auto w = findTag(b, "WRLD", 0, 12 + 164, [](const std::vector<uint8_t>& d, size_t at) {
            return int32At(d, at + 4) == 164;
        });
        if (!w) return std::nullopt;
        block = *w + 8;
    } else {
        auto w = findTag(b, "WMAP", 0, 16, [](const std::vector<uint8_t>& d, size_t at) {
            const int32_t r = int32At(d, at + 12);
            return int32At(d, at + 4) == 1 && r >= 0 && r < 1000 && int32At(d, at + 8) == 4 + 4 * r + 164 &&
                   at + 16 + 4 * size_t(r) + 164 <= d.size();
        });
        if (!w) return std::nullopt;
        block = *w + 16 + 4 * size_t(int32At(b, *w + 12));
    }
    map.height = int32At(b, block + 4);
    map.width = int32At(b, block + 24);
    map.xWrap = (int32At(b, block + 160) & 1) != 0;
    const size_t tiles = size_t(map.width / 2) * size_t(map.height);
    if (!map.scenario) {
        auto t = findTag(b, "TILE", block, 8, [](const std::vector<uint8_t>& d, size_t at) {
            return int32At(d, at + 4) == 36;
        });
        if (!t || *t + 212 * tiles > b.size()) return std::nullopt;
        for (size_t i = 0; i < tiles; ++i) {
            const size_t g = *t + 212 * i;
            map.codes.push_back(b[g + 57]);
            map.stored.push_back({b[g + 20], b[g + 21]});
        }
    } else {
        auto t = findTag(b, "TILE", block, 12, [](const std::vector<uint8_t>& d, size_t at) {
            const int32_t length = int32At(d, at + 8);
            return length == 22 || length == 23 || length == 29 || length == 45;
        });
        if (!t) return std::nullopt;
        const int32_t length = int32At(b, *t + 8);
        const size_t record = size_t(length) + 4;
        if (size_t(int32At(b, *t + 4)) != tiles || *t + 8 + record * tiles > b.size()) return std::nullopt;
        for (size_t i = 0; i < tiles; ++i) {
            const size_t r = *t + 8 + record * i;
            uint8_t code = length == 45 ? b[r + 38] : b[r + 15];
            if (length != 45) code = uint8_t(renumberEarlier(code >> 4) << 4 | renumberEarlier(code & 0x0F));
            map.codes.push_back(code);
            map.stored.push_back({b[r + 10], b[r + 11]});
            map.continents.push_back(int16At(b, r + 24));
        }
    }
    for (uint8_t code : map.codes) map.bases.push_back(code & 0x0F);
    return map;
}

}  // namespace real_maps
