#include "biq/map_repairs.h"
#include <algorithm>
#include <array>
#include <optional>
#include "map/terrain.h"
#include "biq/terrain_graphics.h"
#include "map/tile_grid.h"

const char* repairKindName(RepairKind kind) {
    switch (kind) {
    case RepairKind::codeMadeGameCode: return "code of no game file made the game's code for its terrain";
    case RepairKind::waterMadeCoast: return "sea or ocean beside land made coast";
    case RepairKind::overlayBaseChanged: return "forest's hidden base made grassland";
    case RepairKind::flatTerrainChanged: return "flat land made grassland";
    }
    return "";
}

namespace {

// No tile is changed twice by one kind (a code becomes a game code once, water becomes coast
// once; a land base becomes grassland once and is then never chosen again), so each repair of
// a kind is one more tile.
void record(RepairReport& report, RepairKind kind, const LastMap& map, size_t index, uint8_t before, uint8_t after) {
    report.repairs.push_back({kind, map.xOf(index), map.yOf(index), before, after});
    ++report.tilesChanged[size_t(kind)];
}

// Rule 1: sea and ocean beside land (any of the 8 neighbours) become coast. The tiles at
// a vertex are all 8-neighbours of one another, so afterwards no vertex holds land with sea
// or ocean.
void makeCoasts(LastMap& map, const TileGrid& grid, RepairReport& report) {
    auto land = [&map](size_t i) { return isLandBase(baseTerrainOf(map.codes[i])); };
    std::vector<size_t> coasts;
    grid.forEachTile([&](const TilePlace& place) {
        const std::optional<Terrain> base = baseTerrainOf(map.codes[place.index]);
        if (base != Terrain::sea && base != Terrain::ocean) return;
        if (grid.anyKingNeighbour(place, land)) coasts.push_back(place.index);
    });
    // Decided on the painted map, then applied: coast made here never makes more coast.
    for (size_t i : coasts) {
        record(report, RepairKind::waterMadeCoast, map, i, map.codes[i], gameCodeOf(Terrain::coast));
        map.codes[i] = gameCodeOf(Terrain::coast);
    }
}

// Rule 2's tiles: a desert, plains or tundra base that the game's codes let change, a flood
// plain's desert excepted; and what it becomes.
bool mayTakeGrassland(uint8_t code) {
    const std::optional<Terrain> base = baseTerrainOf(code);
    return (base == Terrain::desert || base == Terrain::plains || base == Terrain::tundra) &&
           terrainOf(code) != Terrain::floodPlain;
}
bool isForest(uint8_t code) { return terrainOf(code) == Terrain::forest; }
uint8_t withGrasslandBase(uint8_t code) { return gameCodeOf(isForest(code) ? Terrain::forest : Terrain::grassland); }

// Rule 2 at one vertex: the tile whose base becomes grassland, or none when none may.
std::optional<size_t> tileToChange(const LastMap& map, const JunctionTiles& tiles, const std::array<TileClass, 4>& corners) {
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

// Every vertex where tiles meet is the north vertex of a tile, or of a place in the row just
// below the map (y = height): the vertices between the tiles of the last row, whose bottom
// corner is off the map. No tile's picture shows those, but the game's editor judges them when
// its user edits the tiles around them, and the game's own files hold none that no sheet could
// draw; so they are settled too, an off-map corner counting as coast as above the map. The
// vertices are numbered as the places of a grid one row taller: a tile's north vertex has the
// tile's own index.
TileGrid vertexGrid(const TileGrid& grid) { return TileGrid(grid.width(), grid.height() + 1, grid.xWrap()); }

JunctionTiles vertexTiles(const TileGrid& grid, const TilePlace& vertex) {
    if (vertex.y < grid.height()) return junctionTiles(grid, vertex);
    return {grid.step(vertex, stepN), grid.step(vertex, stepNW), grid.step(vertex, stepNE), std::nullopt};
}

// The vertices a tile is a corner of: its own north vertex (it is the bottom), and those of
// the places below it: S (it is their top), SE (their left) and SW (their right).
void verticesOfTile(const TileGrid& vertices, size_t tile, std::vector<size_t>& out) {
    const TilePlace place = vertices.placeOf(tile);
    out.push_back(tile);
    for (const TileStep& s : {stepS, stepSE, stepSW}) {
        if (const std::optional<size_t> vertex = vertices.step(place, s)) out.push_back(*vertex);
    }
}

void settleLandConflicts(LastMap& map, const TileGrid& grid, RepairReport& report) {
    std::vector<uint8_t> bases(map.tileCount());
    for (size_t i = 0; i < bases.size(); ++i) bases[i] = baseNibbleOf(map.codes[i]);
    const TileGrid vertices = vertexGrid(grid);
    std::vector<size_t> touched;  // vertices of the tiles changed in this round
    auto settle = [&](const TilePlace& vertex) {
        for (;;) {
            const JunctionTiles tiles = vertexTiles(grid, vertex);
            const std::array<TileClass, 4> corners = junctionClasses(bases, tiles);
            if (junctionDrawable(corners)) return;
            const std::optional<size_t> tile = tileToChange(map, tiles, corners);
            if (!tile) return;
            const uint8_t before = map.codes[*tile];
            const uint8_t after = withGrasslandBase(before);
            record(report, isForest(before) ? RepairKind::overlayBaseChanged : RepairKind::flatTerrainChanged, map,
                   *tile, before, after);
            map.codes[*tile] = after;
            bases[*tile] = uint8_t(Terrain::grassland);
            verticesOfTile(vertices, *tile, touched);
        }
    };
    // The first round looks at every vertex in record order; each later round at the
    // vertices, in record order, of the tiles the round before changed (a change can spoil a
    // vertex already passed: grassland joining desert, plains and coast). Each change turns
    // one desert, plains or tundra base into grassland, so there are at most as many rounds as
    // tiles; the bound only guards that reasoning.
    vertices.forEachTile([&](const TilePlace& vertex) {
        if (!junctionDrawable(junctionClasses(bases, vertexTiles(grid, vertex)))) settle(vertex);
    });
    for (size_t round = 0; round < map.tileCount() && !touched.empty(); ++round) {
        std::vector<size_t> changed;
        changed.swap(touched);
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        for (size_t vertex : changed) settle(vertices.placeOf(vertex));
    }
}

// Rule 0: every code that no game file holds becomes the game's code for its terrain.
void useGameCodes(LastMap& map, RepairReport& report) {
    for (size_t i = 0; i < map.codes.size(); ++i) {
        const uint8_t before = map.codes[i];
        if (isGameTerrainCode(before)) continue;
        const uint8_t after = gameTerrainCode(before).value_or(gameCodeOf(Terrain::ocean));
        record(report, RepairKind::codeMadeGameCode, map, i, before, after);
        map.codes[i] = after;
    }
}

}  // namespace

RepairReport repairLastMap(LastMap& map, bool xWrap) {
    RepairReport report;
    const TileGrid grid = map.grid(xWrap);
    useGameCodes(map, report);
    makeCoasts(map, grid, report);
    settleLandConflicts(map, grid, report);
    return report;
}

RepairReport repairsNeeded(const LastMap& map, bool xWrap) {
    LastMap copy = map;
    return repairLastMap(copy, xWrap);
}
