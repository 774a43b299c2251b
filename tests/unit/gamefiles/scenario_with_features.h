#pragma once
// A last-edition scenario with the features of a playable map, as the game's editor lays one
// out (docs/formats.md): header, "WCHR" with the world size, "WMAP" with R resource types and
// the flags, "TILE" of 45-byte records (river byte +4, resource +6, overlays +33, terrain +38,
// bonuses +43 from the length field; every other byte 0x5A), "CONT" of no body, "SLOC" of
// 16-byte records (owner type 0, owner 0, x, y), "CITY" of none. The start bit is set on the
// tiles of the starts given.
#include <utility>
#include <vector>
#include "later_edition_builder.h"

namespace game_files {

struct FeatureTile {
    uint8_t code;
    uint8_t river = 0;
    int32_t resource = -1;
    uint32_t overlays = 0;
    uint32_t bonuses = 0;
};

// Tiles of these terrain codes and no features, in record order.
inline std::vector<FeatureTile> bareTiles(const std::vector<uint8_t>& codes) {
    std::vector<FeatureTile> tiles;
    for (uint8_t code : codes) tiles.push_back({code});
    return tiles;
}

inline Bytes scenarioWithFeatures(int32_t width, int32_t height, std::vector<FeatureTile> tiles,
                                  const std::vector<std::pair<int32_t, int32_t>>& starts, int32_t worldSize,
                                  uint32_t flags, int32_t resourceTypes = 26) {
    for (const auto& [x, y] : starts) tiles.at(size_t(y) * size_t(width / 2) + size_t(x / 2)).bonuses |= 0x08;
    Bytes wmap = laterWmap(width, height, resourceTypes);
    putInt32(wmap, wmap.size() - 4, flags);
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(worldSize)).raw(wmap);
    b.text("TILE").int32(int64_t(tiles.size()));
    for (const FeatureTile& t : tiles) {
        Bytes record(49, unusedByte);
        putInt32(record, 0, 45);
        record[4] = t.river;
        putInt32(record, 6, t.resource);
        record[15] = 0;  // as in real files
        putInt32(record, 33, t.overlays);
        record[38] = t.code;
        putInt32(record, 43, t.bonuses);
        b.raw(record);
    }
    b.text("CONT").int32(0).text("SLOC").int32(int64_t(starts.size()));
    for (const auto& [x, y] : starts) b.int32(16).int32(0).int32(0).int32(x).int32(y);
    return b.text("CITY").int32(0).bytes();
}

}  // namespace game_files
