// The scenario reader on the program's state: the image it rebuilds, the final copy, the
// repaint, and what it leaves alone.
#include <gtest/gtest.h>
#include <climits>
#include "game_file_test_support.h"
#include "gamefiles/game_records.h"
#include "gamefiles/scenario_reader.h"
#include "map/terrain_palette.h"
#include "platform/headless_record.h"
#include "map/map_size.h"

using namespace game_files;

namespace {

// The tests judge a read by the program's own state: the two surfaces, mapSizeIndex, the record
// lists and the headless record. The exact repaint counts expected below need that record to start
// at zero in every test.
class ScenarioReaderTest : public GameFileTest {
protected:
    // Expected images are spelled in palette slots, so a test names the slot a code must map to
    // and not a raw colour.
    ColourRef slot(int s) const { return terrainPalette[size_t(s)]; }
    // The terrain image as rows of colours, top row first.
    std::vector<ColourRef> terrainRow(int32_t y) const {
        // The row is as long as the surface is wide, so comparing it with an expected row checks
        // the width too.
        std::vector<ColourRef> row;
        for (int32_t x = 0; x < terrainSurface.width; ++x) row.push_back(getSurfacePixel(terrainSurface, x, y));
        return row;
    }
};

// Each record covers a pair of pixels, so a row of 5 takes three records: x 0 and 1, x 2 and 3,
// then x 4 alone. The right pixel of the third pair is dropped and does not spill over; record 3
// opens row 1 at x 0.
TEST_F(ScenarioReaderTest, OddWidthPutsOnlyTheLeftPixelOfTheLastPair) {
    const Bytes file = GameFileBuilder()
                           .raw(wchrBlock(7))
                           .raw(wmapBlock(5, 2))
                           .raw(tileSection(6, {codeOfSlot[0], codeOfSlot[1], codeOfSlot[2], codeOfSlot[3], codeOfSlot[4], codeOfSlot[5]}))
                           .bytes();
    EXPECT_TRUE(readScenario(fileWith(file)));  // the map on show is the file's
    EXPECT_EQ(mapSizeIndex, 7);  // any value is stored
    ASSERT_EQ(surfaceSize(terrainSurface).width, 5);
    ASSERT_EQ(surfaceSize(terrainSurface).height, 2);
    EXPECT_EQ(terrainRow(0), (std::vector<ColourRef>{slot(0), slot(0), slot(1), slot(1), slot(2)}));
    EXPECT_EQ(terrainRow(1), (std::vector<ColourRef>{slot(3), slot(3), slot(4), slot(4), slot(5)}));
    EXPECT_EQ(displaySurface.pixels, terrainSurface.pixels);
    // One request for the whole read, although the file holds three sections.
    EXPECT_EQ(headlessRecord().repaintRequests, 1);
}

TEST_F(ScenarioReaderTest, EveryTileSectionStartsAFreshImage) {
    const Bytes file = GameFileBuilder()
                           .raw(wmapBlock(4, 2))
                           .raw(tileSection(4, {codeOfSlot[1], codeOfSlot[1], codeOfSlot[1], codeOfSlot[1]}))
                           .raw(tileSection(2, {codeOfSlot[2], codeOfSlot[3]}))
                           .raw(wchrBlock(1))  // after the tiles, and still taken
                           .bytes();
    readScenario(fileWith(file));
    // The second section's two pairs on a new blank (black) image, cursor back at (0, 0).
    EXPECT_EQ(terrainRow(0), (std::vector<ColourRef>{slot(2), slot(2), slot(3), slot(3)}));
    // The first section had painted this row in slot 1. Its two records' worth of pixels are black
    // now because the second section's two records fill only row 0 of the renewed image.
    EXPECT_EQ(terrainRow(1), (std::vector<ColourRef>{0, 0, 0, 0}));
    EXPECT_EQ(mapSizeIndex, 1);
}

TEST_F(ScenarioReaderTest, CodesThatNoSlotListsGiveSlot13) {
    readScenario(fileWith(GameFileBuilder().raw(wmapBlock(6, 1)).raw(tileSection(3, {0x01, 0xBB, 0xFF})).bytes()));
    EXPECT_EQ(terrainRow(0), std::vector<ColourRef>(6, slot(13)));
}

TEST_F(ScenarioReaderTest, CountOfZeroRenewsBothSurfacesAndPaintsNothing) {
    // Both surfaces start with another size and a colour other than black, so a surface that was
    // not renewed would show.
    terrainSurface = solidSurface(2, 2, 0x0000FF);
    displaySurface = solidSurface(2, 2, 0x00FF00);
    readScenario(fileWith(GameFileBuilder().raw(wmapBlock(3, 4)).raw(tileSection(0, {})).bytes()));
    EXPECT_EQ(terrainSurface.pixels, solidSurface(3, 4, 0).pixels);
    EXPECT_EQ(displaySurface.pixels, solidSurface(3, 4, 0).pixels);
    // Equal pixel lists prove only that there are 12 pixels, which 4 x 3 would give as well; the
    // width settles the shape.
    EXPECT_EQ(displaySurface.width, 3);
}

TEST_F(ScenarioReaderTest, RecordCutOffByTheEndOfTheFileIsNotDrawn) {
    const Bytes file = GameFileBuilder()
                           .raw(wmapBlock(4, 2))
                           .raw(tileSection(4, {codeOfSlot[1], codeOfSlot[2], codeOfSlot[3], codeOfSlot[4]}))
                           .cut(10)
                           .bytes();
    readScenario(fileWith(file));
    EXPECT_EQ(terrainRow(0), (std::vector<ColourRef>{slot(1), slot(1), slot(2), slot(2)}));
    // The fourth record is incomplete, so its pair keeps the black of the new image while the
    // three whole records before it are drawn.
    EXPECT_EQ(terrainRow(1), (std::vector<ColourRef>{slot(3), slot(3), 0, 0}));
}

TEST_F(ScenarioReaderTest, CountLargerThanTheFileReadsWhatIsThere) {
    // The count promises 2147483647 records and the file holds one, so the end of the data has to
    // stop the reading. The map has room for two pairs, and the second stays black.
    readScenario(fileWith(GameFileBuilder().raw(wmapBlock(4, 1)).raw(tileSection(INT32_MAX, {codeOfSlot[6]})).bytes()));
    EXPECT_EQ(terrainRow(0), (std::vector<ColourRef>{slot(6), slot(6), 0, 0}));
}

TEST_F(ScenarioReaderTest, CutOffBlocksChangeNothing) {
    // The starting values differ from what the whole blocks would set (index 4, size 2 x 2), and
    // the surfaces differ in colour, so even a partial copy to the display would show.
    mapSizeIndex = 2;
    terrainSurface = solidSurface(3, 3, 0x0000FF);
    displaySurface = solidSurface(3, 3, 0xFF0000);
    const Bytes cuts[] = {
        GameFileBuilder().raw(wchrBlock(4)).cut(1).bytes(),
        GameFileBuilder().raw(wmapBlock(2, 2)).cut(1).bytes(),  // no size: the final copy is 0 x 0
        GameFileBuilder().text("TILE").int32(1).cut(1).bytes(),  // the count itself
    };
    // State is not reset between the files: a change made by one would also fail the checks of
    // those after it.
    for (const Bytes& file : cuts) {
        readScenario(fileWith(file));
        EXPECT_EQ(mapSizeIndex, 2);
        EXPECT_EQ(terrainSurface.pixels, solidSurface(3, 3, 0x0000FF).pixels);
        EXPECT_EQ(displaySurface.pixels, solidSurface(3, 3, 0xFF0000).pixels);
    }
}

// Sizes that no surface can have: both surfaces keep their images, no tile is painted into
// them, and the final copy, clipped to both surfaces, changes no terrain pixel.
TEST_F(ScenarioReaderTest, SizesNoSurfaceCanHaveLeaveThePreviousImages) {
    // Sides and area both matter: 8193 x 1 has few pixels but too long a side, 4097 x 4097 makes
    // 16,785,409 pixels, and INT32_MAX squared does not fit 32 bits. For -1 x -1 the product is a
    // harmless-looking 1, so signs must be checked before multiplying.
    const std::pair<int32_t, int32_t> sizes[] = {{0, 2},    {2, 0},          {-4, 2},        {2, -4}, {8193, 1},
                                                 {4097, 4097}, {INT32_MAX, INT32_MAX}, {INT32_MIN, 2}, {-1, -1}};
    for (auto [width, height] : sizes) {
        // Both surfaces get the same colour because the clipped final copy may still carry terrain
        // pixels to the display.
        terrainSurface = solidSurface(3, 3, 0x0000FF);
        displaySurface = solidSurface(3, 3, 0x0000FF);
        readScenario(fileWith(GameFileBuilder().raw(wmapBlock(width, height)).raw(tileSection(2, {codeOfSlot[1], codeOfSlot[1]})).bytes()));
        EXPECT_EQ(terrainSurface.pixels, solidSurface(3, 3, 0x0000FF).pixels) << width << " x " << height;
        EXPECT_EQ(displaySurface.pixels, solidSurface(3, 3, 0x0000FF).pixels) << width << " x " << height;
    }
}

// Before the file has given a size, a tile section renews nothing and paints nothing; its
// records are passed over as usual.
TEST_F(ScenarioReaderTest, TilesBeforeAnyWmapAreNotDrawn) {
    terrainSurface = solidSurface(4, 1, 0x0000FF);
    displaySurface = solidSurface(4, 1, 0xFF0000);
    readScenario(fileWith(GameFileBuilder().raw(tileSection(2, {codeOfSlot[1], codeOfSlot[1]})).raw(wchrBlock(3)).bytes()));
    // The index comes from the block behind the tiles, which shows that the walk went on past the
    // undrawn records.
    EXPECT_EQ(mapSizeIndex, 3);
    EXPECT_EQ(terrainSurface.pixels, solidSurface(4, 1, 0x0000FF).pixels);
    EXPECT_EQ(displaySurface.pixels, solidSurface(4, 1, 0xFF0000).pixels);  // no size, no copy
}

TEST_F(ScenarioReaderTest, WmapWithoutTilesKeepsTheImageAndCopiesItsSize) {
    terrainSurface = solidSurface(3, 3, 0x0000FF);
    displaySurface = solidSurface(3, 3, 0xFF0000);
    readScenario(fileWith(wmapBlock(2, 1)));
    EXPECT_EQ(terrainSurface.width, 3);
    // The copy is 2 x 1 from the top left corner. The first two pixels take the terrain's colour;
    // the neighbours just right of it and below it keep the display's own.
    EXPECT_EQ(getSurfacePixel(displaySurface, 0, 0), 0x0000FFu);
    EXPECT_EQ(getSurfacePixel(displaySurface, 1, 0), 0x0000FFu);
    EXPECT_EQ(getSurfacePixel(displaySurface, 2, 0), 0xFF0000u);
    EXPECT_EQ(getSurfacePixel(displaySurface, 0, 1), 0xFF0000u);
}

TEST_F(ScenarioReaderTest, EmptyFileChangesNothingButStillRequestsARepaint) {
    mapSizeIndex = 3;
    terrainSurface = solidSurface(2, 2, 0x0000FF);
    displaySurface = solidSurface(2, 2, 0xFF0000);
    // False means that no map of the file is on show; the repaint is requested all the same.
    EXPECT_FALSE(readScenario(fileWith({})));
    EXPECT_EQ(mapSizeIndex, 3);
    EXPECT_EQ(terrainSurface.pixels, solidSurface(2, 2, 0x0000FF).pixels);
    EXPECT_EQ(displaySurface.pixels, solidSurface(2, 2, 0xFF0000).pixels);
    EXPECT_EQ(headlessRecord().repaintRequests, 1);
}

TEST_F(ScenarioReaderTest, MissingFileChangesNothingAtAll) {
    mapSizeIndex = 3;
    terrainSurface = solidSurface(2, 2, 0x0000FF);
    EXPECT_FALSE(readScenario(folder.file("no such file.bic")));
    EXPECT_EQ(mapSizeIndex, 3);
    EXPECT_EQ(terrainSurface.pixels, solidSurface(2, 2, 0x0000FF).pixels);
    // A file that cannot be opened ends the read before the repaint request, unlike an empty one.
    EXPECT_EQ(headlessRecord().repaintRequests, 0);
}

TEST_F(ScenarioReaderTest, LeavesTheRecordListsAndTheSelectorAlone) {
    leaderList.push_back({1, 2});
    headlessRecord().playerItems = {"2"};
    // The file carries a whole leader entry (3, 4) after its tiles, so the lists stay as they were
    // because this reader does not take such records, not because there was nothing to take.
    readScenario(fileWith(GameFileBuilder().raw(wmapBlock(2, 1)).raw(tileSection(1, {0})).text("LEAD").int32(8).raw(leadData(3, 4)).bytes()));
    ASSERT_EQ(leaderList.size(), 1u);
    EXPECT_EQ(headlessRecord().playerItems, std::vector<std::string>{"2"});
    EXPECT_TRUE(unitList.empty());
}

}  // namespace
