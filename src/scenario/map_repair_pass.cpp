#include "scenario/map_repair_pass.h"
#include <array>
#include "scenario/terrain_graphics.h"

namespace {

struct Cursor {
    const LaterMap& map;
    bool xWrap;
    // The record index of (x, y), or none beyond the map's edges.
    bool indexAt(int32_t x, int32_t y, size_t& index) const {
        if (y < 0 || y >= map.height) return false;
        if (x < 0 || x >= map.width) {
            if (!xWrap) return false;
            x = (x % map.width + map.width) % map.width;
        }
        index = map.indexOf(x, y);
        return true;
    }
};

void record(RepairReport& report, std::vector<bool>& counted, RepairKind kind, const LaterMap& map, size_t index,
            uint8_t before, uint8_t after) {
    report.repairs.push_back({kind, map.xOf(index), map.yOf(index), before, after});
    const size_t slot = index * repairKindCount + size_t(kind);
    if (!counted[slot]) {
        counted[slot] = true;
        ++report.tilesChanged[size_t(kind)];
    }
}

// Rule 1: sea and ocean that share a vertex with land become coast. Every pair of
// 8-neighbours shares a vertex, and every pair at a vertex are 8-neighbours.
void makeCoasts(LaterMap& map, const Cursor& at, RepairReport& report, std::vector<bool>& counted) {
    static constexpr int32_t steps[8][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}};
    std::vector<size_t> coasts;
    for (size_t index = 0; index < map.tileCount(); ++index) {
        const uint8_t base = baseOf(map.codes[index]);
        if (base != 12 && base != 13) continue;
        const int32_t x = map.xOf(index), y = map.yOf(index);
        for (const auto& step : steps) {
            size_t other;
            if (at.indexAt(x + step[0], y + step[1], other) && isLandBase(baseOf(map.codes[other]))) {
                coasts.push_back(index);
                break;
            }
        }
    }
    // Decided on the painted map, then applied: coast made here never makes more coast.
    for (size_t index : coasts) {
        record(report, counted, RepairKind::waterMadeCoast, map, index, map.codes[index], codeCoast);
        map.codes[index] = codeCoast;
    }
}

// The tiles of a tile's north vertex: top, left, right, bottom (off-map ones absent).
int junctionTiles(const LaterMap& map, const Cursor& at, size_t index, std::array<size_t, 4>& tiles) {
    const int32_t x = map.xOf(index), y = map.yOf(index);
    const int32_t offsets[4][2] = {{0, -2}, {-1, -1}, {1, -1}, {0, 0}};
    int count = 0;
    for (const auto& o : offsets) {
        size_t tile;
        if (at.indexAt(x + o[0], y + o[1], tile)) tiles[size_t(count++)] = tile;
    }
    return count;
}

// Rule 2 at one vertex: the tile whose base becomes grassland, or false when none can.
bool tileToChange(const LaterMap& map, const std::array<size_t, 4>& tiles, int count, size_t& chosen) {
    int best = -1;
    int bestRank = 0;
    for (int k = 0; k < count; ++k) {
        const uint8_t code = map.codes[tiles[size_t(k)]];
        const uint8_t base = baseOf(code);
        if (!isLandBase(base) || base == 2) continue;
        int sameClass = 0;
        for (int j = 0; j < count; ++j) sameClass += baseOf(map.codes[tiles[size_t(j)]]) == base;
        const bool overlay = overlayOf(code) != base;
        const int rank = (overlay ? 0 : 8) + sameClass;  // lower is preferred; corner order breaks ties
        if (best < 0 || rank < bestRank) {
            best = k;
            bestRank = rank;
        }
    }
    if (best < 0) return false;
    chosen = tiles[size_t(best)];
    return true;
}

void settleLandConflicts(LaterMap& map, const Cursor& at, RepairReport& report, std::vector<bool>& counted) {
    std::vector<uint8_t> bases(map.tileCount());
    for (size_t i = 0; i < bases.size(); ++i) bases[i] = baseOf(map.codes[i]);
    // Each change turns one non-grassland land base into grassland, so there are at most as
    // many changes as tiles; the bound on passes only guards that reasoning.
    for (size_t pass = 0; pass <= map.tileCount(); ++pass) {
        bool changed = false;
        for (size_t index = 0; index < map.tileCount(); ++index) {
            while (!junctionDrawable(junctionClasses(bases, map.width, map.height, at.xWrap, index))) {
                std::array<size_t, 4> tiles{};
                const int count = junctionTiles(map, at, index, tiles);
                size_t tile;
                if (!tileToChange(map, tiles, count, tile)) break;
                const uint8_t before = map.codes[tile];
                const bool overlay = overlayOf(before) != baseOf(before);
                const uint8_t after = overlay ? uint8_t((before & 0xF0) | 2) : codeGrassland;
                record(report, counted, overlay ? RepairKind::overlayBaseChanged : RepairKind::flatTerrainChanged, map,
                       tile, before, after);
                map.codes[tile] = after;
                bases[tile] = 2;
                changed = true;
            }
        }
        if (!changed) return;
    }
}

}  // namespace

RepairReport repairLaterMap(LaterMap& map, bool xWrap) {
    RepairReport report;
    std::vector<bool> counted(map.tileCount() * repairKindCount);
    const Cursor at{map, xWrap};
    makeCoasts(map, at, report, counted);
    settleLandConflicts(map, at, report, counted);
    return report;
}

RepairReport repairsNeeded(const LaterMap& map, bool xWrap) {
    LaterMap copy = map;
    return repairLaterMap(copy, xWrap);
}
