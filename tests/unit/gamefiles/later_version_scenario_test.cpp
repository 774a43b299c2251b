// The reader of later scenario layouts: sections at any offset judged by their heads, world
// blocks after any number of resources, tile records stepped by their own lengths, and the
// last edition's terrain numbering.
#include <gtest/gtest.h>
#include "later_edition_test_support.h"

using namespace game_files;

namespace {

using Slots = std::vector<int>;

// 0xCC, 0xBB, 0xDD (coast, sea, ocean in the last edition) show as slots 11, 12, 13;
// marsh under forest 0x92 as 0x82 (slot 10).
TEST(LaterScenario, SectionsAtOddOffsetsOnANonSquareMap) {
    const Bytes file = GameFileBuilder()
                           .raw(scenarioHeader("BICX", 12, 7))
                           .fill(1)
                           .raw(laterWchr(2))  // at 729
                           .fill(2)
                           .raw(laterWmap(4, 3, 26))
                           .fill(3)
                           .raw(laterTileSection(6, {record45(0xCC), record45(0xBB), record45(0xDD), record45(0x92),
                                                     record45(0x73), record45(0x00)}))
                           .bytes();
    const DecodedScenario d = decodeLater(file);
    EXPECT_EQ(d.mapSizeIndex, 2);
    ASSERT_EQ(d.terrain.width, 4);
    ASSERT_EQ(d.terrain.height, 3);
    EXPECT_EQ(d.display.width, 4);
    EXPECT_EQ(d.display.height, 3);
    EXPECT_EQ(d.slotsOfRow(0), (Slots{11, 11, 12, 12}));
    EXPECT_EQ(d.slotsOfRow(1), (Slots{13, 13, 10, 10}));
    EXPECT_EQ(d.slotsOfRow(2), (Slots{9, 9, 0, 0}));
    EXPECT_EQ(d.copy.width, 4);
    EXPECT_EQ(d.copy.height, 3);
}

// Codes at 15 for the lengths 22, 23 and 29, at 38 for 45, whose byte 15 is 0 (desert).
TEST(LaterScenario, EachRecordIsReadByItsOwnLength) {
    const Bytes file = GameFileBuilder()
                           .raw(laterWmap(8, 1, 21))
                           .raw(laterTileSection(4, {record22(0x11), record23(0x22), record29(0x33), record45(0xBB)}))
                           .bytes();
    EXPECT_EQ(decodeLater(file).slotsOfRow(0), (Slots{1, 1, 2, 2, 3, 3, 12, 12}));
}

TEST(LaterScenario, WorldBlockFollowsTheResourceCount) {
    for (int32_t resources : {0, 21, 22, 26, 59}) {
        const DecodedScenario d = decodeLater(GameFileBuilder().raw(laterWmap(6, 10, resources)).bytes());
        EXPECT_EQ(d.copy.width, 6) << resources;
        EXPECT_EQ(d.copy.height, 10) << resources;
    }
}

// A record of a length no edition uses ends the records: the rest of the section is not
// trusted. The scan goes on from there and finds the next section.
TEST(LaterScenario, UnknownRecordLengthEndsTheRecords) {
    const Bytes file = GameFileBuilder()
                           .raw(laterWchr(1))
                           .raw(laterWmap(6, 1, 26))
                           .raw(laterTileSection(3, {record29(0x11), {26, 15, 0x22}, record29(0x33)}))
                           .raw(laterWchr(4))
                           .bytes();
    const DecodedScenario d = decodeLater(file);
    EXPECT_EQ(d.slotsOfRow(0), (Slots{1, 1, -1, -1, -1, -1}));
    EXPECT_EQ(d.mapSizeIndex, 4);
}

TEST(LaterScenario, RecordCutOffByTheEndOfTheFileIsNotDrawn) {
    const Bytes file = GameFileBuilder()
                           .raw(laterWmap(6, 1, 26))
                           .raw(laterTileSection(3, {record45(0x11), record45(0x22), record45(0xCC)}))
                           .cut(1)
                           .bytes();
    EXPECT_EQ(decodeLater(file).slotsOfRow(0), (Slots{1, 1, 2, 2, -1, -1}));
}

// A count beyond the records reads those there are; the records after the count are not read.
TEST(LaterScenario, CountBoundsTheRecords) {
    const Bytes more = GameFileBuilder().raw(laterWmap(6, 1, 26)).raw(laterTileSection(1000, {record29(0x11)})).bytes();
    EXPECT_EQ(decodeLater(more).slotsOfRow(0), (Slots{1, 1, -1, -1, -1, -1}));
    const Bytes fewer =
        GameFileBuilder().raw(laterWmap(6, 1, 26)).raw(laterTileSection(2, {record29(0x11), record29(0x22), record29(0x33)})).bytes();
    EXPECT_EQ(decodeLater(fewer).slotsOfRow(0), (Slots{1, 1, 2, 2, -1, -1}));
}

// Each head below is one no real file has: the section is not taken, and what it would have
// set keeps its value (the map size index 9, no size, the blue 2 x 2 image).
TEST(LaterScenario, SectionsWithImplausibleHeadsAreNotTaken) {
    Bytes shortWmap = laterWmap(6, 1, 0);  // length 164 is the least; make it 160
    putInt32(shortWmap, 8, 160);
    Bytes blockOutside = laterWmap(6, 1, 26);
    putInt32(blockOutside, 12, 27);  // the world block would end 4 bytes past the section
    Bytes negativeResources = laterWmap(6, 1, 26);
    putInt32(negativeResources, 12, -1);
    Bytes wmapPastTheEnd = laterWmap(6, 1, 26);
    putInt32(wmapPastTheEnd, 8, 2000);
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"WCHR of count 2", laterWchr(3, 2)},
        {"WCHR of length 51", laterWchr(3, 1, 51)},
        {"WCHR of length 56", laterWchr(3, 1, 56)},
        {"WCHR cut off", GameFileBuilder().raw(laterWchr(3)).cut(1).bytes()},
        {"WMAP of count 0", laterWmap(6, 1, 26, 0)},
        {"WMAP shorter than 164", shortWmap},
        {"WMAP whose world block lies outside it", blockOutside},
        {"WMAP with a negative resource count", negativeResources},
        {"WMAP longer than the file", wmapPastTheEnd},
        {"TILE of count 0", GameFileBuilder().raw(laterWmap(6, 1, 26)).raw(laterTileSection(0, {record29(0x11)})).bytes()},
        {"TILE of count -1", GameFileBuilder().raw(laterWmap(6, 1, 26)).raw(laterTileSection(-1, {record29(0x11)})).bytes()},
        {"TILE whose first record is 26 long", GameFileBuilder().raw(laterWmap(6, 1, 26)).raw(laterTileSection(1, {{26, 15, 0x11}})).bytes()},
        {"TILE whose first length is cut off", GameFileBuilder().raw(laterWmap(6, 1, 26)).text("TILE").int32(1).int32(29).cut(1).bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedScenario d = decodeLater(c.file);
        EXPECT_EQ(d.mapSizeIndex, 9);
        EXPECT_EQ(d.terrain.pixels, solidSurface(2, 2, 0x0000FF).pixels);
        EXPECT_EQ(d.display.pixels, solidSurface(2, 2, 0x0000FF).pixels);
        const bool wmapTaken = std::string(c.name).rfind("TILE", 0) == 0;
        EXPECT_EQ(d.copy.width, wmapTaken ? 6 : 0);
    }
}

TEST(LaterScenario, TilesBeforeAnyWmapAreNotDrawn) {
    const Bytes file = GameFileBuilder().raw(laterTileSection(2, {record29(0x11), record29(0x11)})).raw(laterWmap(4, 1, 26)).bytes();
    const DecodedScenario d = decodeLater(file);
    EXPECT_EQ(d.terrain.pixels, solidSurface(2, 2, 0x0000FF).pixels);
    EXPECT_EQ(d.copy.width, 4);
}

// A section's bytes are not searched again: a "WCHR" inside a WMAP's data is not a section.
TEST(LaterScenario, TheScanGoesOnAfterWhatASectionRead) {
    Bytes wmap = laterWmap(4, 1, 26);
    const Bytes inner = laterWchr(5);
    std::copy(inner.begin(), inner.end(), wmap.begin() + 16);  // in the resource entries
    const DecodedScenario d = decodeLater(GameFileBuilder().fill(1).raw(wmap).bytes());
    EXPECT_EQ(d.copy.width, 4);
    EXPECT_EQ(d.mapSizeIndex, 9);
}

// Sizes that no surface can have leave the previous images, and nothing is drawn into them.
TEST(LaterScenario, SizesNoSurfaceCanHaveLeaveThePreviousImages) {
    for (auto [width, height] : {std::pair{0, 4}, {4, -2}, {INT32_MAX, 2}, {100000, 100000}}) {
        const Bytes file = GameFileBuilder().raw(laterWmap(width, height, 26)).raw(laterTileSection(1, {record29(0x11)})).bytes();
        const DecodedScenario d = decodeLater(file);
        EXPECT_EQ(d.terrain.pixels, solidSurface(2, 2, 0x0000FF).pixels) << width << " x " << height;
        EXPECT_EQ(d.display.pixels, solidSurface(2, 2, 0x0000FF).pixels) << width << " x " << height;
    }
}

}  // namespace
