#include "biq/map_repair_pass.h"
#include <algorithm>
#include <array>
#include <optional>
#include "biq/later_terrain_codes.h"
#include "biq/terrain_graphics.h"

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

// No tile is changed twice by one kind (a code becomes a game code once, water becomes coast
// once; a land base becomes grassland once and is then never chosen again), so each repair of
// a kind is one more tile.
void record(RepairReport& report, RepairKind kind, const LaterMap& map, size_t index, uint8_t before, uint8_t after) {
    report.repairs.push_back({kind, map.xOf(index), map.yOf(index), before, after});
    ++report.tilesChanged[size_t(kind)];
}

// Rule 1: sea and ocean beside land (any of the 8 neighbours) become coast. The tiles at
// a vertex are all 8-neighbours of one another, so afterwards no vertex holds land with sea
// or ocean.
void makeCoasts(LaterMap& map, const Cursor& at, RepairReport& report) {
    const size_t half = size_t(map.width / 2);
    const size_t rows = size_t(map.height);
    auto land = [&map](size_t i) { return isLandBase(baseOf(map.codes[i])); };
    // Whether any tile of row r (0 <= r < rows) at k-1, k or k+1 as the row's parity gives
    // them (the tiles at x-1 and x+1 of a tile at x on the rows above and below) is land.
    auto diagonalLand = [&](size_t r, size_t k, bool oddRow) {
        const size_t row = r * half;
        if (oddRow) {  // x = 2k + 1: the other rows' tiles k and k + 1
            return land(row + k) || (k + 1 < half ? land(row + k + 1) : at.xWrap && land(row));
        }
        return land(row + k) || (k > 0 ? land(row + k - 1) : at.xWrap && land(row + half - 1));
    };
    std::vector<size_t> coasts;
    size_t index = 0;
    for (size_t y = 0; y < rows; ++y) {
        const bool odd = y % 2 == 1;
        for (size_t k = 0; k < half; ++k, ++index) {
            const uint8_t base = baseOf(map.codes[index]);
            if (base != 12 && base != 13) continue;
            const bool beside = (y >= 1 && diagonalLand(y - 1, k, odd)) || (y + 1 < rows && diagonalLand(y + 1, k, odd)) ||
                                (y >= 2 && land(index - 2 * half)) || (y + 2 < rows && land(index + 2 * half)) ||
                                (k > 0 ? land(index - 1) : at.xWrap && half > 1 && land(index + half - 1)) ||
                                (k + 1 < half ? land(index + 1) : at.xWrap && half > 1 && land(index + 1 - half));
            if (beside) coasts.push_back(index);
        }
    }
    // Decided on the painted map, then applied: coast made here never makes more coast.
    for (size_t i : coasts) {
        record(report, RepairKind::waterMadeCoast, map, i, map.codes[i], codeCoast);
        map.codes[i] = codeCoast;
    }
}

// The tiles at the corners of a tile's north vertex: top, left, right, bottom; none for a
// corner off the map. On a map two tiles wide that wraps, left and right are one tile.
using CornerTiles = std::array<std::optional<size_t>, 4>;
CornerTiles junctionTiles(const LaterMap& map, const Cursor& at, size_t index) {
    const int32_t x = map.xOf(index), y = map.yOf(index);
    const int32_t offsets[4][2] = {{0, -2}, {-1, -1}, {1, -1}, {0, 0}};
    CornerTiles tiles;
    for (size_t corner = 0; corner < 4; ++corner) {
        size_t tile;
        if (at.indexAt(x + offsets[corner][0], y + offsets[corner][1], tile)) tiles[corner] = tile;
    }
    return tiles;
}

// Rule 2's tiles: a desert, plains or tundra base that the game's codes let change, a flood
// plain's desert excepted; and what it becomes.
bool mayTakeGrassland(uint8_t code) {
    const uint8_t base = baseOf(code);
    return (base == 0 || base == 1 || base == 3) && overlayOf(code) != 4;
}
bool isForest(uint8_t code) { return overlayOf(code) == 7; }
uint8_t withGrasslandBase(uint8_t code) { return isForest(code) ? uint8_t(0x72) : codeGrassland; }

// Rule 2 at one vertex: the tile whose base becomes grassland, or none when none may.
std::optional<size_t> tileToChange(const LaterMap& map, const CornerTiles& tiles, const std::array<TileClass, 4>& corners) {
    std::optional<size_t> best;
    int bestRank = 0;
    for (size_t k = 0; k < 4; ++k) {
        if (!tiles[k]) continue;
        const size_t tile = *tiles[k];
        const uint8_t code = map.codes[tile];
        if (!mayTakeGrassland(code)) continue;
        std::array<TileClass, 4> after = corners;
        for (size_t j = 0; j < 4; ++j)
            if (tiles[j] == tile) after[j] = TileClass::grassland;
        // Lower is preferred; corner order breaks ties.
        const int rank = (junctionDrawable(after) ? 0 : 2) + (isForest(code) ? 0 : 1);
        if (!best || rank < bestRank) {
            best = tile;
            bestRank = rank;
        }
    }
    return best;
}

// The junctions a tile is a corner of: its own (bottom), and those of the tiles below it
// at (x, y+2) (top), (x+1, y+1) (left) and (x-1, y+1) (right).
void junctionsOfTile(const LaterMap& map, const Cursor& at, size_t tile, std::vector<size_t>& out) {
    const int32_t x = map.xOf(tile), y = map.yOf(tile);
    const int32_t below[4][2] = {{0, 0}, {0, 2}, {1, 1}, {-1, 1}};
    for (const auto& b : below) {
        size_t junction;
        if (at.indexAt(x + b[0], y + b[1], junction)) out.push_back(junction);
    }
}

void settleLandConflicts(LaterMap& map, const Cursor& at, RepairReport& report) {
    std::vector<uint8_t> bases(map.tileCount());
    for (size_t i = 0; i < bases.size(); ++i) bases[i] = baseOf(map.codes[i]);
    std::vector<size_t> touched;  // junctions of the tiles changed in this round
    auto settle = [&](size_t index) {
        for (;;) {
            const std::array<TileClass, 4> corners = junctionClasses(bases, map.width, map.height, at.xWrap, index);
            if (junctionDrawable(corners)) return;
            const std::optional<size_t> tile = tileToChange(map, junctionTiles(map, at, index), corners);
            if (!tile) return;
            const uint8_t before = map.codes[*tile];
            const uint8_t after = withGrasslandBase(before);
            record(report, isForest(before) ? RepairKind::overlayBaseChanged : RepairKind::flatTerrainChanged, map,
                   *tile, before, after);
            map.codes[*tile] = after;
            bases[*tile] = 2;
            junctionsOfTile(map, at, *tile, touched);
        }
    };
    // The first round looks at every junction in record order; each later round at the
    // junctions, in record order, of the tiles the round before changed (a change can spoil a
    // junction already passed: grassland joining desert, plains and coast). Each change turns
    // one desert, plains or tundra base into grassland, so there are at most as many rounds as
    // tiles; the bound only guards that reasoning.
    forEachJunction(bases, map.width, map.height, at.xWrap, [&](size_t index, const std::array<TileClass, 4>& corners) {
        if (!junctionDrawable(corners)) settle(index);
    });
    for (size_t round = 0; round < map.tileCount() && !touched.empty(); ++round) {
        std::vector<size_t> junctions;
        junctions.swap(touched);
        std::sort(junctions.begin(), junctions.end());
        junctions.erase(std::unique(junctions.begin(), junctions.end()), junctions.end());
        for (size_t index : junctions) settle(index);
    }
}

// Rule 0: every code that no game file holds becomes the game's code for its terrain.
void useGameCodes(LaterMap& map, RepairReport& report) {
    for (size_t i = 0; i < map.codes.size(); ++i) {
        const uint8_t before = map.codes[i];
        if (isGameTerrainCode(before)) continue;
        const uint8_t after = gameCodeOfTerrain(before);
        record(report, RepairKind::codeMadeGameCode, map, i, before, after);
        map.codes[i] = after;
    }
}

}  // namespace

RepairReport repairLaterMap(LaterMap& map, bool xWrap) {
    RepairReport report;
    const Cursor at{map, xWrap};
    useGameCodes(map, report);
    makeCoasts(map, at, report);
    settleLandConflicts(map, at, report);
    return report;
}

RepairReport repairsNeeded(const LaterMap& map, bool xWrap) {
    LaterMap copy = map;
    return repairLaterMap(copy, xWrap);
}
