// The status line's words for the pixel under the mouse: the tile as "tilewerk check" names
// it, its terrain, and what a last-edition scenario holds on it.
#include <gtest/gtest.h>
#include "app/tile_status.h"
#include "features/map_features.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"

namespace {

constexpr int32_t side = 20;  // 20 x 20 pixels: 10 tiles a row, 200 tiles

size_t recordOf(int32_t tileX, int32_t tileY) { return size_t(tileY) * (side / 2) + size_t(tileX / 2); }

// All grassland (2 food each under the default rules), but ocean at tile (0, 0). Start
// locations at (10, 10) and (3, 5), listed in the file in that order, so that the file's
// order and the tile order disagree; Wines (+1 food, +1 commerce) and a goody hut at
// (12, 10), inside the first start's radius; a camp at (1, 1); a river along the NE and SW
// edges of (10, 10), with a corner bit that names no edge.
LoadedGameMap scenario() {
    LoadedGameMap loaded;
    loaded.codes.renew(side, side);
    LastEditionScenario map;
    map.width = side;
    map.height = side;
    map.resourceTypes = 26;
    const size_t tiles = size_t(side / 2) * side;
    map.codes.assign(tiles, 0x22);
    map.codes[0] = 0xDD;
    map.resources.assign(tiles, noResource);
    map.rivers.assign(tiles, 0);
    map.overlays.assign(tiles, 0);
    map.bonuses.assign(tiles, 0);
    map.resources[recordOf(12, 10)] = 8;  // Wines
    map.overlays[recordOf(12, 10)] = overlayGoodyHut;
    map.overlays[recordOf(1, 1)] = overlayBarbarianCamp;
    map.rivers[recordOf(10, 10)] = riverEdgeNE | riverEdgeSW | riverCornerN;
    map.starts = {{0, 0, 10, 10}, {0, 0, 3, 5}};
    map.startTiles = {recordOf(3, 5), recordOf(10, 10)};
    for (size_t i = 0; i < tiles; ++i) {
        loaded.codes.putPair(int64_t(2 * (i % (side / 2))), int64_t(i / (side / 2)),
                             {map.codes[i], TerrainNumbering::lastEdition});
    }
    loaded.features = map;
    return loaded;
}

Surface picture(ColourRef colour = 0) {
    return Surface{side, side, std::vector<ColourRef>(size_t(side) * side, colour)};
}

TEST(TileStatus, ALastEditionScenarioNamesTheTileItsTerrainAndWhatLiesOnIt) {
    const LoadedGameMap map = scenario();
    const Surface terrain = picture();
    const struct {
        int32_t x, y;
        const char* text;
    } cases[] = {
        // Either pixel of a pair is the one tile; an odd row's tile lies one column right.
        // 3 x 42 for 21 grassland tiles, 3 x 1 + 1 for the Wines, 10 for the river: the score
        // of README.
        {10, 10, "Tile (10, 10), pixel (10, 10)\ngrassland\nStart location 2: score 140\nRiver edges: NE, SW"},
        {11, 10, "Tile (10, 10), pixel (10, 10)\ngrassland\nStart location 2: score 140\nRiver edges: NE, SW"},
        // 21 grassland tiles, the whole radius on the map, no river: 3 x 42.
        {2, 5, "Tile (3, 5), pixel (2, 5)\ngrassland\nStart location 1: score 126"},
        {12, 10, "Tile (12, 10), pixel (12, 10)\ngrassland\nResource: Wines (luxury)\nGoody hut"},
        {1, 1, "Tile (1, 1), pixel (0, 1)\ngrassland\nBarbarian camp"},
        {1, 0, "Tile (0, 0), pixel (0, 0)\nocean"},
        {10, 11, "Tile (11, 11), pixel (10, 11)\ngrassland"},
        {19, 19, "Tile (19, 19), pixel (18, 19)\ngrassland"},
        // Off the picture: nothing.
        {20, 0, ""}, {0, 20, ""}, {-1, 3, ""}, {3, -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tileStatusText(terrain, &map, c.x, c.y), c.text) << "(" << c.x << ", " << c.y << ")";
    }
}

// A file that numbers its resources in rules of its own: the number, and a start scored on
// its terrain alone, as the check scores it.
TEST(TileStatus, ResourcesOfTheFilesOwnRulesAreNumbered) {
    LoadedGameMap map = scenario();
    map.features->resourceTypes = 30;
    map.features->resources[recordOf(12, 10)] = 28;
    EXPECT_EQ(tileStatusText(picture(), &map, 12, 10),
              "Tile (12, 10), pixel (12, 10)\ngrassland\nResource: number 28 of the file's own rules\nGoody hut");
    EXPECT_EQ(tileStatusText(picture(), &map, 10, 10),
              "Tile (10, 10), pixel (10, 10)\ngrassland\nStart location 2: score 136\nRiver edges: NE, SW");
}

// A first-edition scenario or a saved game: its own numbering names the terrain (9 is coast
// there, 11 ocean), and nothing else is said.
TEST(TileStatus, AnEarlierEditionsFileNamesItsTerrainInItsOwnNumbering) {
    LoadedGameMap map;
    map.codes.renew(4, 2);
    map.codes.putPair(0, 0, {0x99, TerrainNumbering::firstEdition});
    map.codes.putPair(2, 0, {0xBB, TerrainNumbering::firstEdition});
    const Surface terrain{4, 2, std::vector<ColourRef>(8, 0)};
    EXPECT_EQ(tileStatusText(terrain, &map, 1, 0), "Tile (0, 0), pixel (0, 0)\ncoast");
    EXPECT_EQ(tileStatusText(terrain, &map, 2, 0), "Tile (2, 0), pixel (2, 0)\nocean");
    EXPECT_EQ(tileStatusText(terrain, &map, 0, 1), "Tile (1, 1), pixel (0, 1)\nno tile in the file");
}

// A bitmap: the terrain its sampled (left) pixel's colour is written as, the last edition's
// marsh among them; a colour of no terrain is said to be written as ocean.
TEST(TileStatus, ABitmapsTileIsTheTerrainOfItsSampledPixel) {
    Surface terrain = picture(terrainPalette[2]);  // grassland
    terrain.pixels[size_t(side) * 0 + 2] = 0x030201;
    terrain.pixels[size_t(side) * 0 + 5] = 0x030201;  // never sampled
    terrain.pixels[size_t(side) * 1 + 6] = lastTerrainColour(LastTerrainSlot::marsh);
    EXPECT_EQ(tileStatusText(terrain, nullptr, 3, 0), "Tile (2, 0), pixel (2, 0)\n#010203: no terrain (written as ocean)");
    EXPECT_EQ(tileStatusText(terrain, nullptr, 5, 0), "Tile (4, 0), pixel (4, 0)\ngrassland");
    EXPECT_EQ(tileStatusText(terrain, nullptr, 7, 1), "Tile (7, 1), pixel (6, 1)\nmarsh");
    // A game file's map of another size than the picture is no guide to it.
    const LoadedGameMap other = [] {
        LoadedGameMap m;
        m.codes.renew(4, 2);
        return m;
    }();
    EXPECT_EQ(tileStatusText(terrain, &other, 5, 0), "Tile (4, 0), pixel (4, 0)\ngrassland");
}

}  // namespace
