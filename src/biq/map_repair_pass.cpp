#include "biq/map_repair_pass.h"
#include <algorithm>
#include <array>
#include <optional>
#include "biq/later_terrain_codes.h"
#include "biq/terrain_graphics.h"
#include "map/tile_grid.h"

namespace {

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
void makeCoasts(LaterMap& map, const TileGrid& grid, RepairReport& report) {
    auto land = [&map](size_t i) { return isLandBase(baseOf(map.codes[i])); };
    std::vector<size_t> coasts;
    grid.forEachTile([&](const TilePlace& place) {
        const uint8_t base = baseOf(map.codes[place.index]);
        if (base != baseSea && base != baseOcean) return;
        if (grid.anyKingNeighbour(place, land)) coasts.push_back(place.index);
    });
    // Decided on the painted map, then applied: coast made here never makes more coast.
    for (size_t i : coasts) {
        record(report, RepairKind::waterMadeCoast, map, i, map.codes[i], codeCoast);
        map.codes[i] = codeCoast;
    }
}

// Rule 2's tiles: a desert, plains or tundra base that the game's codes let change, a flood
// plain's desert excepted; and what it becomes.
bool mayTakeGrassland(uint8_t code) {
    const uint8_t base = baseOf(code);
    return (base == baseDesert || base == basePlains || base == baseTundra) && overlayOf(code) != overlayFloodPlain;
}
bool isForest(uint8_t code) { return overlayOf(code) == overlayForest; }
uint8_t withGrasslandBase(uint8_t code) { return isForest(code) ? codeForestOverGrassland : codeGrassland; }

// Rule 2 at one vertex: the tile whose base becomes grassland, or none when none may.
std::optional<size_t> tileToChange(const LaterMap& map, const JunctionTiles& tiles, const std::array<TileClass, 4>& corners) {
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

// The junctions a tile is a corner of: its own (bottom), and those of the tiles below it:
// S (it is their top), SE (their left) and SW (their right).
void junctionsOfTile(const TileGrid& grid, size_t tile, std::vector<size_t>& out) {
    const TilePlace place = grid.placeOf(tile);
    out.push_back(tile);
    for (const TileStep& s : {stepS, stepSE, stepSW}) {
        if (const std::optional<size_t> junction = grid.step(place, s)) out.push_back(*junction);
    }
}

void settleLandConflicts(LaterMap& map, const TileGrid& grid, RepairReport& report) {
    std::vector<uint8_t> bases(map.tileCount());
    for (size_t i = 0; i < bases.size(); ++i) bases[i] = baseOf(map.codes[i]);
    std::vector<size_t> touched;  // junctions of the tiles changed in this round
    auto settle = [&](size_t index) {
        for (;;) {
            const JunctionTiles tiles = junctionTiles(grid, grid.placeOf(index));
            const std::array<TileClass, 4> corners = junctionClasses(bases, tiles);
            if (junctionDrawable(corners)) return;
            const std::optional<size_t> tile = tileToChange(map, tiles, corners);
            if (!tile) return;
            const uint8_t before = map.codes[*tile];
            const uint8_t after = withGrasslandBase(before);
            record(report, isForest(before) ? RepairKind::overlayBaseChanged : RepairKind::flatTerrainChanged, map,
                   *tile, before, after);
            map.codes[*tile] = after;
            bases[*tile] = baseGrassland;
            junctionsOfTile(grid, *tile, touched);
        }
    };
    // The first round looks at every junction in record order; each later round at the
    // junctions, in record order, of the tiles the round before changed (a change can spoil a
    // junction already passed: grassland joining desert, plains and coast). Each change turns
    // one desert, plains or tundra base into grassland, so there are at most as many rounds as
    // tiles; the bound only guards that reasoning.
    forEachJunction(bases, grid, [&](size_t index, const std::array<TileClass, 4>& corners) {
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
    const TileGrid grid = map.grid(xWrap);
    useGameCodes(map, report);
    makeCoasts(map, grid, report);
    settleLandConflicts(map, grid, report);
    return report;
}

RepairReport repairsNeeded(const LaterMap& map, bool xWrap) {
    LaterMap copy = map;
    return repairLaterMap(copy, xWrap);
}
