/*
 * Checks, byte by byte, the scenario file that writeScenario makes from the global terrain surface
 * and mapSizeIndex. A test paints a map, writes it into a scratch folder and reads the file back
 * at fixed offsets. The file is a header, the WCHR and WMAP blocks, a TILE block with one 26-byte
 * record per sampled pixel, and a closing CONT block. Other tests cover refusals and failed
 * writes, where an existing file has to stay as it was.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "platform/headless_record.h"
#include "map/map_size.h"
#include "scenario/scenario_writer.h"
#include "test_support.h"

using namespace testing_support;

namespace {

// Offsets of docs/formats.md, "First edition as written", counted from the start of the file.
constexpr size_t wchr = 736, wmap = 800, tile = 1068, firstRecord = 1076;

class ScenarioWriterTest : public ProgramStateTest {
protected:
    // Has to be declared before out, whose initialiser calls folder.file; members are built in the
    // order of declaration.
    ScratchFolder folder;
    std::string out = folder.file("Tilewerk Output.bic");

    // A map of the given row painted in one colour, as after an accepted import.
    void paintMap(int32_t row, ColourRef colour) {
        // The row also indexes mapSizeTable, so it must be 0 to 5. Tests of a bad index paint with
        // row 0 first and overwrite mapSizeIndex afterwards.
        mapSizeIndex = row;
        const int32_t side = mapSizeTable[size_t(row)].side;
        adoptSurfaceImage(terrainSurface, solidImage(side, side, colour));
    }
    std::vector<uint8_t> written() { return readBytes(out); }
};

std::string textAt(const std::vector<uint8_t>& b, size_t offset, size_t n) {
    return std::string(b.begin() + ptrdiff_t(offset), b.begin() + ptrdiff_t(offset + n));
}

bool allBytesAre(const std::vector<uint8_t>& b, size_t offset, size_t n, uint8_t value) {
    // at() throws when the range runs past the end, so a file that is too short fails the test
    // instead of being read out of bounds.
    for (size_t i = offset; i < offset + n; ++i)
        if (b.at(i) != value) return false;
    return true;
}

TEST_F(ScenarioWriterTest, EverySizeHasItsLengthCountsAndSizeFields) {
    struct Expected {
        size_t length;
        uint8_t countBytes[4];
        int32_t side, a, b;
    };
    // Length = 1076 bytes before the records + 26 per record + 20 for CONT. Side 60 has 30 sampled
    // columns by 60 rows = 1800 records (0x0708, low byte first): 1076 + 46800 + 20 = 47896.
    const Expected sizes[6] = {{47896, {0x08, 0x07, 0, 0}, 60, 8, 4},     {84296, {0x80, 0x0C, 0, 0}, 80, 10, 6},
                               {131096, {0x88, 0x13, 0, 0}, 100, 12, 8},  {255896, {0x48, 0x26, 0, 0}, 140, 16, 12},
                               {422296, {0x48, 0x3F, 0, 0}, 180, 20, 16}, {853064, {0x00, 0x80, 0, 0}, 256, 24, 20}};
    for (int32_t row = 0; row < 6; ++row) {
        paintMap(row, terrainPalette[0]);
        ASSERT_TRUE(writeScenario(out));
        const std::vector<uint8_t> b = written();
        const Expected& e = sizes[row];
        // Stops the test on a wrong length, because the fixed offsets below are read without a
        // bounds check of their own.
        ASSERT_EQ(b.size(), e.length) << "row " << row;
        EXPECT_EQ(0, std::memcmp(&b[tile + 4], e.countBytes, 4)) << "row " << row;
        const size_t cont = b.size() - 20;
        EXPECT_EQ(textAt(b, cont, 4), "CONT");
        // The record count is stored twice, after the TILE tag and at the end of CONT, and the two
        // must agree.
        EXPECT_EQ(0, std::memcmp(&b[cont + 16], e.countBytes, 4)) << "row " << row;
        EXPECT_EQ(int32At(b, wchr + 60), row);
        EXPECT_EQ(int32At(b, wmap + 108), e.side);
        EXPECT_EQ(int32At(b, wmap + 112), e.a);
        EXPECT_EQ(int32At(b, wmap + 116), e.b);
        EXPECT_EQ(int32At(b, wmap + 128), e.side);
        // This text stays "TINY" for all six sizes; the size itself is told by the row at wchr +
        // 60 and by the WMAP fields.
        EXPECT_EQ(textAt(b, wmap + 52, 4), "TINY") << "row " << row;
    }
}

TEST_F(ScenarioWriterTest, FixedBytesOfHeaderAndRecords) {
    paintMap(0, terrainPalette[0]);
    ASSERT_TRUE(writeScenario(out));
    const std::vector<uint8_t> b = written();
    ASSERT_EQ(b.size(), 47896u);
    EXPECT_EQ(textAt(b, 0, 8), "BIC VER#");
    // The lengths stored here fit the block offsets: 16 + 720 = 736 (WCHR), 736 + 12 + 52 = 800
    // (WMAP), 800 + 12 + 256 = 1068 (TILE). Changing the size of a block means changing its stored
    // length too.
    const std::pair<size_t, int32_t> int32s[] = {
        {8, 1}, {12, 720}, {16, 0}, {20, 0}, {24, 2}, {28, 5},                                   // header
        {wchr + 4, 1}, {wchr + 8, 52},                                                            // WCHR head
        {wmap + 4, 1}, {wmap + 8, 256}, {wmap + 12, 22}, {wmap + 16, 0}, {wmap + 20, 16},          // WMAP
        {wmap + 24, 1000}, {wmap + 28, 0}, {wmap + 32, 0}, {wmap + 36, 4575010}, {wmap + 40, 18096016},
        {wmap + 44, 4585752}, {wmap + 48, 3}, {wmap + 84, 100}, {wmap + 88, 1}, {wmap + 92, 8},
        {wmap + 96, 100}, {wmap + 100, 0}, {wmap + 120, 70}, {wmap + 124, 0}, {wmap + 260, 0}, {wmap + 264, 5},
        {b.size() - 20 + 4, 1}, {b.size() - 20 + 8, 8}, {b.size() - 20 + 12, 0},                  // CONT
    };
    for (auto [offset, value] : int32s) EXPECT_EQ(int32At(b, offset), value) << "offset " << offset;
    EXPECT_TRUE(allBytesAre(b, 32, 704, 0));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(int32At(b, wchr + 12 + 4 * size_t(i)), 1);
    EXPECT_EQ(textAt(b, wchr, 4), "WCHR");
    EXPECT_EQ(textAt(b, wmap, 4), "WMAP");
    // The same twelve bytes as the three numbers at wmap + 36 to wmap + 44, compared raw so that
    // the byte order is pinned as well.
    const uint8_t fixed36[12] = {0x22, 0xCF, 0x45, 0x00, 0x90, 0x1F, 0x14, 0x01, 0x18, 0xF9, 0x45, 0x00};
    EXPECT_EQ(0, std::memcmp(&b[wmap + 36], fixed36, 12));
    EXPECT_TRUE(allBytesAre(b, wmap + 56, 28, 0));
    EXPECT_TRUE(allBytesAre(b, wmap + 104, 4, 0xFF));
    EXPECT_TRUE(allBytesAre(b, wmap + 132, 128, 0xFF));
    EXPECT_EQ(textAt(b, tile, 4), "TILE");
    // Every record of a map painted in slot 0's colour: 22, 0, -1, -1, 0, class 2, code 0x00.
    const uint8_t record[26] = {22, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 0, 0, 0, 0x00,
                                0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    // 1800 = 30 even columns x 60 rows.
    for (size_t i = 0; i < 1800; ++i) ASSERT_EQ(0, std::memcmp(&b[firstRecord + 26 * i], record, 26)) << "record " << i;
}

TEST_F(ScenarioWriterTest, SamplesEvenColumnsOfEveryRowInOrder) {
    // Slot 13 is the background, so the records set below stand out by their class and code.
    paintMap(0, terrainPalette[13]);
    // Record i stands for pixel (2 * (i mod 30), i div 30).
    setSurfacePixel(terrainSurface, 0, 0, terrainPalette[1]);    // record 0
    setSurfacePixel(terrainSurface, 58, 0, terrainPalette[11]);  // record 29
    setSurfacePixel(terrainSurface, 4, 1, terrainPalette[12]);   // record 32
    // A colour of no terrain slot is written as class 8, code 0xBB, the pair slot 13 gets. The
    // write still succeeds, and such pixels are not reported.
    setSurfacePixel(terrainSurface, 8, 59, 0x123456);            // record 1774: no slot's colour
    setSurfacePixel(terrainSurface, 10, 59, terrainPalette[14]); // record 1775: a marker colour
    ASSERT_TRUE(writeScenario(out));
    const std::vector<uint8_t> b = written();
    // Bytes 11 and 15 of a record hold the class and the code chosen by the pixel's colour.
    auto pairOf = [&](size_t i) { return std::pair<int, int>(b[firstRecord + 26 * i + 11], b[firstRecord + 26 * i + 15]); };
    EXPECT_EQ(pairOf(0), (std::pair<int, int>(1, 0x11)));
    EXPECT_EQ(pairOf(29), (std::pair<int, int>(6, 0xAA)));
    EXPECT_EQ(pairOf(32), (std::pair<int, int>(7, 0x99)));
    EXPECT_EQ(pairOf(1774), (std::pair<int, int>(8, 0xBB)));
    EXPECT_EQ(pairOf(1775), (std::pair<int, int>(8, 0xBB)));
    EXPECT_EQ(pairOf(1), (std::pair<int, int>(8, 0xBB)));

    // Odd columns are never read.
    for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = 1; x < 60; x += 2) setSurfacePixel(terrainSurface, x, y, terrainPalette[y % 14]);
    // All 30 odd columns now hold other colours, yet the file must come out the same byte for
    // byte.
    ASSERT_TRUE(writeScenario(out));
    EXPECT_EQ(written(), b);
}

TEST_F(ScenarioWriterTest, NoMapSizeWritesNothingAndLeavesAnOldFile) {
    writeBytes(out, {1, 2, 3});
    // Valid rows are 0 to 5, so 6 is the first past the table. The surface is a good 60 x 60 map
    // each time, which leaves the index as the only cause of refusal.
    for (int32_t index : {-1, 6, 7, -2}) {
        paintMap(0, terrainPalette[0]);
        mapSizeIndex = index;
        EXPECT_FALSE(writeScenario(out));
        EXPECT_EQ(written(), (std::vector<uint8_t>{1, 2, 3}));
    }
}

TEST_F(ScenarioWriterTest, ReplacesALargerFileWhole) {
    // Far longer than the 47896 bytes to come: writing over it in place without shortening it
    // would leave the old tail behind.
    writeBytes(out, std::vector<uint8_t>(1000000, 0xEE));
    paintMap(0, terrainPalette[0]);
    ASSERT_TRUE(writeScenario(out));
    EXPECT_EQ(written().size(), 47896u);
}

TEST_F(ScenarioWriterTest, AFailedWriteKeepsThePreviousFileAndLeavesNoTemporary) {
    paintMap(0, terrainPalette[0]);
    const std::vector<uint8_t> previous(5000, 0x42);
    // The failure strikes at the start, within the first tile record (bytes 1076 to 1101), and one
    // byte before the end of the 47896.
    for (size_t failAfter : {size_t(0), size_t(1096), size_t(47895)}) {
        writeBytes(out, previous);
        headlessRecord().failWritesAfter = failAfter;
        EXPECT_FALSE(writeScenario(out));
        EXPECT_EQ(written(), previous) << "failing after " << failAfter;
        size_t files = 0;
        // Counts the regular files in the folder: the previous output must be the only one, with
        // no half-written temporary beside it.
        for (auto& entry : std::filesystem::directory_iterator(folder.path())) files += entry.is_regular_file();
        EXPECT_EQ(files, 1u) << "a temporary file was left behind";
    }
    // writeScenario reports failure through its result alone; showing a message is left to the
    // caller.
    EXPECT_TRUE(headlessRecord().messages.empty());
}

TEST_F(ScenarioWriterTest, AFileThatCannotBeCreatedChangesNothing) {
    paintMap(0, terrainPalette[0]);
    // Two ways to fail: the parent folder does not exist, and the target name is itself a folder,
    // which must survive.
    EXPECT_FALSE(writeScenario(folder.file("no such folder/out.bic")));
    std::filesystem::create_directory(folder.file("a folder"));
    EXPECT_FALSE(writeScenario(folder.file("a folder")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("a folder")));
}

TEST_F(ScenarioWriterTest, WritingTheSameMapTwiceGivesIdenticalFiles) {
    paintMap(5, terrainPalette[7]);
    // Column 100 is even, so this pixel is sampled and the file is not made of equal records only.
    setSurfacePixel(terrainSurface, 100, 100, terrainPalette[3]);
    ASSERT_TRUE(writeScenario(out));
    const std::vector<uint8_t> first = written();
    ASSERT_TRUE(writeScenario(folder.file("second.bic")));
    // Equal bytes under another name mean that neither the path nor anything that changes between
    // two writes gets into the file.
    EXPECT_EQ(readBytes(folder.file("second.bic")), first);
}

}  // namespace
