#pragma once
// A last-edition file as the writer lays it out, read back at the offsets docs/formats.md
// gives (header 736, WCHR at 736, WMAP at 800 with 26 resources, TILE at 1084 with records of
// 49 bytes, then CONT and SLOC), independent of the project's readers, and the distance on
// the game's axes computed anew.
#include <gtest/gtest.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace written {

inline int32_t i32(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 | uint32_t(b.at(at + 2)) << 16 |
                   uint32_t(b.at(at + 3)) << 24);
}
inline int16_t i16(const std::vector<uint8_t>& b, size_t at) { return int16_t(uint16_t(b.at(at) | b.at(at + 1) << 8)); }

struct Tile {
    int32_t x, y;
    uint8_t river;
    int32_t resource;
    int16_t tribe;
    uint32_t overlays;
    uint8_t terrain;
    uint32_t bonuses;
};

struct Sloc {
    int32_t length, ownerType, owner, x, y;
};

struct Map {
    int32_t width = 0, height = 0, worldSize = 0, civs = 0, distance = 0;
    bool xWrap = false;
    std::array<int32_t, 26> counts{};
    std::array<int32_t, 32> startSlots{};
    std::vector<Tile> tiles;
    std::vector<Sloc> slocs;
    size_t continents = 0;
    size_t fileSize = 0;

    const Tile& at(int32_t x, int32_t y) const { return tiles[size_t(y) * size_t(width / 2) + size_t(x / 2)]; }
    // The distance on u = (x + y)/2, v = (y - x)/2: the larger of |du|, |dv| plus half the
    // smaller; with king moves the larger alone.
    int32_t apart(const Tile& a, const Tile& b, bool king) const {
        int32_t dx = b.x - a.x;
        if (xWrap && dx > width / 2) dx -= width;
        if (xWrap && dx < -width / 2) dx += width;
        const int32_t dy = b.y - a.y;
        const int32_t du = std::abs(dx + dy) / 2, dv = std::abs(dy - dx) / 2;
        const int32_t big = du > dv ? du : dv, small = du > dv ? dv : du;
        return king ? big : big + small / 2;
    }
};

inline Map read(const std::vector<uint8_t>& b) {
    Map m;
    m.fileSize = b.size();
    m.worldSize = i32(b, 796);
    for (size_t k = 0; k < 26; ++k) m.counts[k] = i32(b, 816 + 4 * k);
    m.height = i32(b, 924);
    m.distance = i32(b, 928);
    m.civs = i32(b, 932);
    m.width = i32(b, 944);
    for (size_t k = 0; k < 32; ++k) m.startSlots[k] = i32(b, 948 + 4 * k);
    m.xWrap = (i32(b, 1080) & 1) != 0;
    EXPECT_EQ(std::string(b.begin() + 1084, b.begin() + 1088), "TILE");
    const size_t n = size_t(i32(b, 1088));
    for (size_t i = 0; i < n; ++i) {
        const size_t r = 1092 + 49 * i;
        const int32_t y = int32_t(i / size_t(m.width / 2));
        const int32_t x = int32_t(2 * (i % size_t(m.width / 2))) + y % 2;
        m.tiles.push_back({x, y, b.at(r + 4), i32(b, r + 6), i16(b, r + 18), uint32_t(i32(b, r + 33)), b.at(r + 38),
                           uint32_t(i32(b, r + 43))});
    }
    size_t at = 1092 + 49 * n;
    EXPECT_EQ(std::string(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at) + 4), "CONT");
    m.continents = size_t(i32(b, at + 4));
    at += 8 + 12 * m.continents;
    EXPECT_EQ(std::string(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at) + 4), "SLOC");
    const size_t s = size_t(i32(b, at + 4));
    at += 8;
    for (size_t k = 0; k < s; ++k, at += 20)
        m.slocs.push_back({i32(b, at), i32(b, at + 4), i32(b, at + 8), i32(b, at + 12), i32(b, at + 16)});
    EXPECT_EQ(std::string(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at) + 4), "CITY");
    return m;
}

}  // namespace written
