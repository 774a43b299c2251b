// Where the scenario reader's walk goes: after each kind of section, which offset the next
// window starts at, shown by a probe, a "WCHR" section with the value 5, placed exactly there
// (it must be found) or 2 bytes earlier (it must not be).
#include <gtest/gtest.h>
#include "game_file_test_support.h"
#include "gamefiles/first_edition_scenario_decoder.h"
#include "map/terrain_palette.h"

using namespace game_files;

namespace {

constexpr int32_t probeValue = 5;

// Decodes into surfaces of the test's own; returns the resulting mapSizeIndex.
int32_t indexAfter(const Bytes& file, int32_t before = -1) {
    Surface terrain, display;
    int32_t index = before;
    decodeFirstEditionScenario(file.data(), file.size(), {terrain, display, builtInPalette()}, index);
    return index;
}

// The file: 2 filler bytes, the section under test at P = 2, then the probe at the given
// offset (overwriting whatever lay there) followed by its own 64 bytes.
Bytes withProbeAt(const Bytes& section, size_t probeAt) {
    GameFileBuilder b;
    b.fill(2).raw(section).fillTo(probeAt);
    Bytes file = b.bytes();
    file.resize(probeAt);
    const Bytes probe = wchrBlock(probeValue);
    file.insert(file.end(), probe.begin(), probe.end());
    return file;
}

struct WalkRow {
    const char* name;
    Bytes section;
    size_t nextWindow;  // from the section's tag
};

TEST(ScenarioWalk, NextWindowAfterEachSection) {
    const WalkRow rows[] = {
        {"WCHR: 64 bytes, step of 2", wchrBlock(1), 64},
        {"WMAP: 268 bytes, step of 2", wmapBlock(4, 2), 268},
        {"TILE with 2 records: no step of 2", tileSection(2, {codeOfSlot[1], codeOfSlot[2]}), 6 + 26 * 2},
        {"TILE with 1 record", tileSection(1, {codeOfSlot[1]}), 6 + 26},
    };
    for (const WalkRow& row : rows) {
        constexpr size_t P = 2;
        EXPECT_EQ(indexAfter(withProbeAt(row.section, P + row.nextWindow)), probeValue) << row.name << ": probe at the next window";
        EXPECT_NE(indexAfter(withProbeAt(row.section, P + row.nextWindow - 2)), probeValue) << row.name << ": probe 2 bytes before";
    }
}

TEST(ScenarioWalk, TileCountOfZeroOrLessReadsNoRecord) {
    // The section is tag and count only; a record-sized block after it is still walked.
    for (int32_t count : {0, -1, INT32_MIN}) {
        const Bytes file = GameFileBuilder().raw(tileSection(count, {})).raw(wchrBlock(probeValue)).bytes();
        EXPECT_EQ(indexAfter(file), probeValue) << "count " << count;
    }
}

TEST(ScenarioWalk, OnlyAWholeTagAtAnEvenOffsetIsASection) {
    struct Case {
        const char* name;
        Bytes file;
        int32_t index;
    };
    Bytes threeLetters = wchrBlock(probeValue);
    threeLetters[3] = 'Q';
    Bytes lowerCase = wchrBlock(probeValue);
    lowerCase[3] = 'r';
    const Case cases[] = {
        {"WCHR at offset 0", wchrBlock(probeValue), probeValue},
        {"WCHR at an odd offset", GameFileBuilder().fill(1).raw(wchrBlock(probeValue)).fill(1).bytes(), -1},
        {"WCHR at offset 3", GameFileBuilder().fill(3).raw(wchrBlock(probeValue)).fill(3).bytes(), -1},
        {"WCH and another letter", threeLetters, -1},
        {"WCHr", lowerCase, -1},
        {"WCHQ, then WCHR right after it", GameFileBuilder().text("WCHQ").raw(wchrBlock(3)).bytes(), 3},
        {"WCHR ending exactly at the end of the file", GameFileBuilder().fill(6).raw(wchrBlock(7)).bytes(), 7},
        {"WCHR cut off one byte short", GameFileBuilder().fill(6).raw(wchrBlock(7)).cut(1).bytes(), -1},
        {"WCHR after a WCHR: the last one counts", GameFileBuilder().raw(wchrBlock(2)).raw(wchrBlock(4)).bytes(), 4},
        {"a window that spells WCHR inside a WMAP block is not searched",
         [] { Bytes w = wmapBlock(4, 2); putText(w, 100, "WCHR"); return GameFileBuilder().raw(w).fill(100).bytes(); }(), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(indexAfter(c.file), c.index) << c.name;
}

TEST(ScenarioWalk, ThreeLetterPrefixesOfWmapAndTileAreNotSections) {
    Bytes wmap = wmapBlock(2, 2);
    wmap[3] = 'Q';  // "WMAQ"
    Bytes tile = tileSection(2, {codeOfSlot[1], codeOfSlot[1]});
    tile[3] = 'Q';  // "TILQ"
    const Bytes noMap = GameFileBuilder().raw(wmap).raw(tileSection(2, {codeOfSlot[1], codeOfSlot[1]})).bytes();
    const Bytes noTile = GameFileBuilder().raw(wmapBlock(2, 2)).raw(tile).bytes();
    for (const Bytes& file : {noMap, noTile}) {
        Surface terrain = solidSurface(3, 3, 0x0000FF), display = solidSurface(3, 3, 0xFF0000);
        int32_t index = -1;
        decodeFirstEditionScenario(file.data(), file.size(), {terrain, display, builtInPalette()}, index);
        EXPECT_EQ(terrain.width, 3);  // neither renewed nor painted
        EXPECT_EQ(terrain.pixels, solidSurface(3, 3, 0x0000FF).pixels);
        EXPECT_EQ(display.width, 3);
    }
}

}  // namespace
