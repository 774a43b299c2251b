// Game files made to cost: sizes no game has, floods of map sections and of records. Each
// must cost in proportion to the file, and show what the readers have always shown.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include "game_file_test_support.h"
#include "gamefiles/edition_dispatch.h"
#include "gamefiles/game_limits.h"
#include "gamefiles/game_records.h"
#include "gamefiles/last_edition_save_decoder.h"
#include "gamefiles/saved_game_reader.h"
#include "gamefiles/scenario_reader.h"
#include "later_edition_builder.h"
#include "map/terrain_palette.h"
#include "platform/headless_record.h"
#include "saved_game_test_support.h"

using namespace game_files;

namespace {

class HostileGameFileTest : public GameFileTest {
protected:
    ColourRef slot(int s) const { return terrainPalette[size_t(s)]; }
};

Bytes firstEditionScenario(int32_t width, int32_t height) {
    return GameFileBuilder().raw(wmapBlock(width, height)).raw(tileSection(1, {codeOfSlot[1]})).bytes();
}
Bytes laterScenario(int32_t width, int32_t height) {
    return GameFileBuilder()
        .raw(scenarioHeader("BICX", 12))
        .raw(laterWmap(width, height, 26))
        .raw(laterTileSection(1, {record45(0x11)}))
        .bytes();
}
Bytes firstEditionSave(int32_t width, int32_t) {
    return GameFileBuilder().section("WRLD", worldData(width)).section("TILE", tileData(codeOfSlot[1])).bytes();
}
Bytes lastEditionSave(int32_t width, int32_t height) {
    return GameFileBuilder().raw(lastEditionSaveHead()).raw(lastWorld(width, height)).raw(lastTile(0x11)).bytes();
}

// The largest map a game file may set, in every layout: at most 1024 x 1024 pixels and 8192
// a side, so both every map of 1 to 1024 a side and every map the last-edition writer makes
// (8190 x 16 to 16 x 8190); one more keeps the earlier picture.
TEST_F(HostileGameFileTest, MapSizesStopAtTheGameLimitInEveryLayout) {
    const struct { const char* layout; Bytes (*make)(int32_t, int32_t); bool scenario; bool square; } layouts[] = {
        {"first-edition scenario", firstEditionScenario, true, false},
        {"later scenario", laterScenario, true, false},
        {"first-edition save", firstEditionSave, false, true},
        {"last-edition save", lastEditionSave, false, false},
    };
    const struct { int32_t width, height; bool taken; } sizes[] = {
        {1024, 1024, true},  {1025, 1024, false}, {1024, 1025, false}, {1023, 1025, true},  {1, 1, true},
        {8190, 16, true},    {16, 8190, true},    {8192, 128, true},   {128, 8192, true},   {8192, 129, false},
        {8193, 2, false},    {2, 8193, false},    {4096, 4096, false}, {16384, 16384, false},
    };
    for (const auto& layout : layouts) {
        for (const auto& size : sizes) {
            if (layout.square && size.width != size.height) continue;
            terrainSurface = solidSurface(3, 3, 0x0000FF);
            displaySurface = solidSurface(3, 3, 0x0000FF);
            const std::string path = fileWith(layout.make(size.width, size.height));
            layout.scenario ? readScenario(path) : readSavedGame(path);
            const SurfaceSize made = surfaceSize(terrainSurface);
            if (size.taken) {
                EXPECT_EQ(made.width, size.width) << layout.layout;
                EXPECT_EQ(made.height, size.height) << layout.layout;
                // A first-edition save draws only maps of the six sizes.
                if (!layout.square) {
                    EXPECT_EQ(getSurfacePixel(terrainSurface, 0, 0), slot(1)) << layout.layout;
                }
            } else {
                EXPECT_EQ(terrainSurface.pixels, solidSurface(3, 3, 0x0000FF).pixels) << layout.layout << " " << size.width;
                EXPECT_EQ(surfaceSize(displaySurface).width, 3) << layout.layout << " " << size.width;
            }
        }
    }
}

// Each map section still starts a fresh picture, whatever was drawn before it and at
// whatever size: what a renewal did not repaint is blank.
TEST_F(HostileGameFileTest, EveryMapSectionStillStartsAFreshPictureAtAnySize) {
    const ColourRef a = slot(1), b = slot(2);
    const struct { const char* what; Bytes file; int32_t width, height; std::vector<ColourRef> pixels; } cases[] = {
        {"a shorter section after a longer one",
         GameFileBuilder().raw(wmapBlock(4, 2)).raw(tileSection(4, {codeOfSlot[1], codeOfSlot[1], codeOfSlot[1], codeOfSlot[1]}))
             .raw(tileSection(1, {codeOfSlot[2]})).bytes(),
         4, 2, {b, b, 0, 0, 0, 0, 0, 0}},
        {"a smaller map after a larger one",
         GameFileBuilder().raw(wmapBlock(4, 2)).raw(tileSection(4, {codeOfSlot[1], codeOfSlot[1], codeOfSlot[1], codeOfSlot[1]}))
             .raw(wmapBlock(2, 2)).raw(tileSection(1, {codeOfSlot[2]})).bytes(),
         2, 2, {b, b, 0, 0}},
        {"a larger map after a smaller one, nothing drawn on it",
         GameFileBuilder().raw(wmapBlock(2, 1)).raw(tileSection(1, {codeOfSlot[1]})).raw(wmapBlock(4, 2)).raw(tileSection(0, {}))
             .bytes(),
         4, 2, std::vector<ColourRef>(8, 0)},
        {"the same size again after a size no game has",
         GameFileBuilder().raw(wmapBlock(2, 2)).raw(tileSection(2, {codeOfSlot[1], codeOfSlot[1]}))
             .raw(wmapBlock(5000, 5000)).raw(tileSection(1, {codeOfSlot[2]})).bytes(),
         2, 2, {a, a, a, a}},
    };
    for (const auto& c : cases) {
        readScenario(fileWith(c.file));
        EXPECT_EQ(surfaceSize(terrainSurface).width, c.width) << c.what;
        EXPECT_EQ(surfaceSize(terrainSurface).height, c.height) << c.what;
        EXPECT_EQ(terrainSurface.pixels, c.pixels) << c.what;
        EXPECT_EQ(displaySurface.pixels, c.pixels) << c.what;
    }
}

// The flood of the report: a map of the largest size, then a hundred thousand "TILE"
// sections of count 0 (800 KB). Each renews the picture; renewing what was never drawn on
// costs nothing, so the file reads in a moment rather than in hours.
TEST_F(HostileGameFileTest, AFloodOfEmptyTileSectionsCostsWhatTheFileHolds) {
    GameFileBuilder file;
    file.raw(wmapBlock(largestSquareGameMapSide, largestSquareGameMapSide)).raw(tileSection(2, {codeOfSlot[1], codeOfSlot[1]}));
    for (int i = 0; i < 100000; ++i) file.raw(tileSection(1, {codeOfSlot[i % 2 ? 1 : 2]}));
    for (int i = 0; i < 100000; ++i) file.text("TILE").int32(0);
    const Bytes bytes = file.bytes();
    int32_t mapSize = -1;
    Surface terrain, display;
    decodeScenarioByEdition(bytes.data(), bytes.size(), {terrain, display, builtInPalette()}, mapSize);
    ASSERT_EQ(terrain.width, largestSquareGameMapSide);
    EXPECT_EQ(terrain.pixels, std::vector<ColourRef>(size_t(largestSquareGameMapSide) * largestSquareGameMapSide, 0));
}

// The caps as the README states them: 4,096 leaders, 262,144 units, 65,536 cities.
constexpr size_t leaderCap = 4096, unitCap = 262144, cityCap = 65536;

// Floods of one record kind in a first-edition save (the last edition's are in the command
// line's tests): the list stops at its cap, and the scan goes on past it.
TEST_F(HostileGameFileTest, RecordFloodsStopAtTheirCaps) {
    const struct { const char* kind; Bytes section; size_t cap; } floods[] = {
        {"leaders", GameFileBuilder().section("LEAD", leadData(1, 2)).bytes(), leaderCap},
        {"units", GameFileBuilder().section("UNIT", Bytes(24, 0)).bytes(), unitCap},
        {"cities", GameFileBuilder().section("CITY", 136, Bytes(540, 0)).bytes(), cityCap},
    };
    for (const auto& f : floods) {
        GameFileBuilder file;
        for (size_t i = 0; i < f.cap + 10; ++i) file.raw(f.section);
        file.raw(probeSection());  // after the flood: the walk still reaches it, and the leader cap has room only
        const DecodedSave d = decodeSave(file.bytes());
        const size_t kept = f.kind[0] == 'l' ? d.leaders.size() : f.kind[0] == 'u' ? d.units.size() : d.cities.size();
        EXPECT_EQ(kept, f.cap) << f.kind;
        EXPECT_EQ(d.probeFound(), f.kind[0] != 'l') << f.kind;
    }
}

// A last-edition save's walk keeps no more units than the cap in its own list either: the
// program-wide list's cap alone would still let one load hold them all first.
TEST_F(HostileGameFileTest, ALastEditionSavesUnitFloodStopsAtTheCapInTheLoadsOwnList) {
    GameFileBuilder file;
    file.raw(lastEditionSaveHead());
    for (size_t i = 0; i < unitCap + 10; ++i) file.text("UNIT").int32(472);
    DecodedSave d;
    decodeSavedGameByEdition(file.bytes().data(), file.size(),
                        {{d.terrain, d.display, builtInPalette()}, d.mapSizeIndex, d.leaders, d.units, d.cities, d.players});
    EXPECT_EQ(d.units.size(), unitCap);
}

// Before its walk, each layout reserves room for as many units as the file could hold, so
// that the list is not copied as it grows, but no more than the cap: a first-edition unit
// takes at least its tag and length (8 bytes), a last-edition one its tag, length and 472
// bytes of data (480).
TEST_F(HostileGameFileTest, UnitRoomIsReservedByTheFilesSizeUpToTheCap) {
    using Decode = SurfaceSize (*)(const uint8_t*, size_t, SavedGameTarget);
    const Bytes firstUnit = GameFileBuilder().section("UNIT", Bytes(24, 0)).bytes();
    const struct { const char* what; Decode decode; Bytes unit; size_t fill; size_t bytesPerUnit; } cases[] = {
        {"first-edition save of 1 MB", decodeFirstEditionSave, firstUnit, 1 << 20, 8},
        {"first-edition save of 4 MB", decodeFirstEditionSave, firstUnit, 4 << 20, 8},  // 524,288 would fit: the cap is less
        {"last-edition save of 1 MB", decodeLastEditionSave, lastUnit(1, 2, 3, 4), 1 << 20, 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes file = GameFileBuilder().fill(c.fill, 0).raw(c.unit).bytes();
        DecodedSave d;
        c.decode(file.data(), file.size(),
                 {{d.terrain, d.display, builtInPalette()}, d.mapSizeIndex, d.leaders, d.units, d.cities, d.players});
        ASSERT_EQ(d.units.size(), 1u);
        const size_t room = std::min(file.size() / c.bytesPerUnit, unitCap);
        EXPECT_GE(d.units.capacity(), room);
        EXPECT_LE(d.units.capacity(), room + room / 8) << "room for " << room << " units";
    }
}

// Across loads the program-wide lists stop at their caps too; the selector lists the players
// of the leaders kept, and info learns that the cap was reached.
TEST_F(HostileGameFileTest, ProgramWideListsStopAtTheirCapsAcrossLoads) {
    leaderList.assign(leaderCap - 2, LeaderEntry{9, 99});
    const Bytes file = GameFileBuilder()
                           .section("LEAD", leadData(1, 1))
                           .section("LEAD", leadData(2, 2))
                           .section("LEAD", leadData(3, 3))
                           .bytes();
    GameFileFacts facts = readSavedGameBytes(file).facts;
    EXPECT_EQ(leaderList.size(), leaderCap);
    EXPECT_TRUE(facts.capsReached.leaders);
    EXPECT_FALSE(facts.capsReached.units);
    EXPECT_EQ(headlessRecord().playerItems, (std::vector<std::string>{"1", "2"}));
    facts = readSavedGameBytes(file).facts;
    EXPECT_EQ(leaderList.size(), leaderCap);
    EXPECT_EQ(headlessRecord().playerItems.size(), 2u);
}

}  // namespace
