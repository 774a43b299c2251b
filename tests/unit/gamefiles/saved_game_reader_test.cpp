// The saved-game reader on the program's state: the map it rebuilds, the lists and the
// selector it appends to, the final copy and the repaint.
#include <gtest/gtest.h>
#include "game_file_test_support.h"
#include "gamefiles/game_records.h"
#include "gamefiles/saved_game_reader.h"
#include "platform/headless_record.h"
#include "saved_game_test_support.h"
#include "map/map_size.h"

using namespace game_files;

namespace {

// Adds nothing to GameFileTest; it gives these tests a suite name of their own.
class SavedGameReaderTest : public GameFileTest {};

// A whole world section, with the length of 164 that the reader asks for. Only a width is given,
// and the tests expect a square map of it: 70 gives surfaces of 70 x 70.
Bytes worldOf(int32_t width) {
    return GameFileBuilder().section("WRLD", 164, worldData(width)).bytes();
}

TEST_F(SavedGameReaderTest, WorldOfWidth100AndItsTilesFillTheMap) {
    GameFileBuilder b;
    // The GAME section ahead of the world has to be passed over without effect on the map.
    b.section("GAME", 12, Bytes(12, 0)).raw(worldOf(100));
    // A tile covers two pixels of one row, so 100 x 100 pixels take 50 * 100 = 5000 tiles. The 14
    // slots do not divide the 50 tiles of a row, so row 1 starts at slot 50 % 14 = 8 and a tile
    // put in the wrong row shows.
    for (int i = 0; i < 5000; ++i) b.section("TILE", 28, tileData(codeOfSlot[i % 14]));
    EXPECT_TRUE(readSavedGame(fileWith(b.bytes())));  // the map on show is the file's
    EXPECT_EQ(mapSizeIndex, 2);
    ASSERT_EQ(terrainSurface.width, 100);
    ASSERT_EQ(terrainSurface.height, 100);
    ASSERT_EQ(displaySurface.width, 100);
    // Tile i is the pair at (2 * (i mod 50), i div 50).
    for (int32_t y = 0; y < 100; ++y) {
        for (int32_t x = 0; x < 100; ++x) {
            // For example x = 7, y = 3 is tile 3 * 50 + 3 = 153, of slot 153 % 14 = 13.
            const int i = y * 50 + x / 2;
            ASSERT_EQ(getSurfacePixel(terrainSurface, x, y), terrainPalette[size_t(i % 14)]) << x << ", " << y;
        }
    }
    EXPECT_EQ(displaySurface.pixels, terrainSurface.pixels);
    EXPECT_EQ(headlessRecord().repaintRequests, 1);
}

// The size index becomes -1, yet both surfaces are renewed at 70 x 70. They stay all 0 because the
// ten tiles are passed over.
TEST_F(SavedGameReaderTest, WidthOfNoMapSizeRenewsTheSurfacesAndDrawsNoTile) {
    displaySurface = solidSurface(2, 2, 0xFF0000);
    GameFileBuilder b;
    b.raw(worldOf(70));
    for (int i = 0; i < 10; ++i) b.section("TILE", 28, tileData(codeOfSlot[1]));
    readSavedGame(fileWith(b.bytes()));
    EXPECT_EQ(mapSizeIndex, -1);
    EXPECT_EQ(terrainSurface.pixels, solidSurface(70, 70, 0).pixels);
    EXPECT_EQ(displaySurface.pixels, solidSurface(70, 70, 0).pixels);
}

TEST_F(SavedGameReaderTest, WorldOfAnotherLengthChangesNothing) {
    mapSizeIndex = 4;
    terrainSurface = solidSurface(3, 3, 0x0000FF);
    // One below and one above the accepted 164, and zero. The 8 bytes of fill keep the file going
    // after the data, so that 165 is refused for its value and not for running past the end.
    for (int64_t length : {163, 165, 0}) {
        readSavedGame(fileWith(GameFileBuilder().section("WRLD", length, worldData(100)).fill(8).bytes()));
        EXPECT_EQ(mapSizeIndex, 4) << length;
        EXPECT_EQ(terrainSurface.pixels, solidSurface(3, 3, 0x0000FF).pixels) << length;
    }
}

TEST_F(SavedGameReaderTest, TilesBeforeTheWorldAreNotDrawn) {
    mapSizeIndex = 2;  // from an earlier load
    // The two surfaces differ in colour, so a copy from terrain to display would show.
    terrainSurface = solidSurface(4, 1, 0x0000FF);
    displaySurface = solidSurface(4, 1, 0xFF0000);
    // False, because the file held no world: the map on show is still the earlier one. The size
    // index left by that load must not let the tile be drawn.
    EXPECT_FALSE(readSavedGame(fileWith(GameFileBuilder().section("TILE", 28, tileData(codeOfSlot[1])).bytes())));
    EXPECT_EQ(terrainSurface.pixels, solidSurface(4, 1, 0x0000FF).pixels);
    EXPECT_EQ(displaySurface.pixels, solidSurface(4, 1, 0xFF0000).pixels);  // no world, no copy
    EXPECT_EQ(mapSizeIndex, 2);
}

// The second world restarts the tile count as well: its slot 4 tile lands at pixel 0, where the
// slot 3 tile had been, and not at pixel 2.
TEST_F(SavedGameReaderTest, EveryWorldStartsAFreshImage) {
    const Bytes file = GameFileBuilder()
                           .raw(worldOf(60))
                           .section("TILE", 28, tileData(codeOfSlot[3]))
                           .raw(worldOf(60))
                           .section("TILE", 28, tileData(codeOfSlot[4]))
                           .bytes();
    readSavedGame(fileWith(file));
    EXPECT_EQ(mapSizeIndex, 0);
    EXPECT_EQ(getSurfacePixel(terrainSurface, 0, 0), terrainPalette[4]);
    EXPECT_EQ(getSurfacePixel(terrainSurface, 2, 0), 0u);
}

TEST_F(SavedGameReaderTest, CutOffWorldAndTileChangeNothing) {
    mapSizeIndex = 3;
    terrainSurface = solidSurface(2, 2, 0x0000FF);
    readSavedGame(fileWith(GameFileBuilder().raw(worldOf(60)).cut(1).bytes()));
    EXPECT_EQ(mapSizeIndex, 3);
    EXPECT_EQ(terrainSurface.width, 2);
    // Here the world is whole and is taken, so the index becomes 0. Only the tile lacks its last
    // byte, and its pixels stay 0.
    readSavedGame(fileWith(GameFileBuilder().raw(worldOf(60)).section("TILE", 28, tileData(codeOfSlot[1])).cut(1).bytes()));
    EXPECT_EQ(mapSizeIndex, 0);
    EXPECT_EQ(getSurfacePixel(terrainSurface, 0, 0), 0u);
}

// The second load must not clear what the first one left, and records keep the order in which they
// were read.
TEST_F(SavedGameReaderTest, LoadsAppendToTheListsAndTheSelector) {
    const Bytes first = GameFileBuilder()
                            .section("LEAD", 8, leadData(3, 1))
                            .section("UNIT", 36, unitData(36, 4, 6, 3, 12))
                            .raw(citySection(8, 10, 3, "Ur", 5))
                            .bytes();
    const Bytes second = GameFileBuilder().section("LEAD", 8, leadData(4, 2)).section("LEAD", 8, leadData(5, 1)).bytes();
    readSavedGame(fileWith(first, "first.sav"));
    readSavedGame(fileWith(second, "second.sav"));
    EXPECT_EQ(leaderList, (std::vector<LeaderEntry>{{3, 1}, {4, 2}, {5, 1}}));
    EXPECT_EQ(unitList, (std::vector<UnitRecord>{{4, 6, 3, 12}}));
    EXPECT_EQ(cityList, (std::vector<CityRecord>{{8, 10, 3, "Ur", 5}}));
    // The selector gets each leader's second number as text, and a repeated number is added again.
    EXPECT_EQ(headlessRecord().playerItems, (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_EQ(headlessRecord().repaintRequests, 2);
}

TEST_F(SavedGameReaderTest, EmptyFileChangesNothingButStillRequestsARepaint) {
    mapSizeIndex = 5;
    terrainSurface = solidSurface(2, 2, 0x0000FF);
    displaySurface = solidSurface(2, 2, 0xFF0000);
    readSavedGame(fileWith({}));
    EXPECT_EQ(mapSizeIndex, 5);
    // Still unlike the terrain surface: without a world the final copy is left out, though the
    // repaint is not.
    EXPECT_EQ(displaySurface.pixels, solidSurface(2, 2, 0xFF0000).pixels);
    EXPECT_EQ(headlessRecord().repaintRequests, 1);
}

// Unlike an empty file, one that cannot be opened ends the load before the repaint request.
TEST_F(SavedGameReaderTest, MissingFileChangesNothingAtAll) {
    readSavedGame(folder.file("no such game.sav"));
    EXPECT_EQ(headlessRecord().repaintRequests, 0);
    EXPECT_TRUE(leaderList.empty());
    EXPECT_TRUE(headlessRecord().playerItems.empty());
}

}  // namespace
