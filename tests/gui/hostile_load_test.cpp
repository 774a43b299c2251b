// The 32-bit window against a flood of records: the load is bounded, the window lives on
// and keeps what it showed. And the program itself may use the whole 4 GB that a 32-bit
// process gets under 64-bit Windows.
#include <fstream>
#include "app/main_window.h"
#include "game_file_window_support.h"
#include "gamefiles/game_file_builder.h"
#include "gamefiles/game_limits.h"
#include "gamefiles/game_records.h"
#include "gamefiles/later_edition_builder.h"
#include "resource.h"
#include "map/map_size.h"

using namespace gui_testing;
using namespace game_files;

namespace {

using HostileLoadTest = WindowTest;

// Five million "CITY" sections of length 136 in a last-edition save (40 MB) once made this
// window die of std::bad_alloc. Now the list stops at its cap, and the save, which has no
// map, leaves the picture and the selector of the save before it.
TEST_F(HostileLoadTest, ACityFloodLeavesTheWindowAliveWithItsPreviousPicture) {
    GameFileBuilder small;
    small.section("LEAD", 8, leadData(3, 1)).section("WRLD", 164, worldData(60));
    for (int slot : {2, 9, 12}) small.section("TILE", 28, tileData(slotCode[slot]));
    writeFile("small.sav", small.bytes());
    GameFileBuilder flood;
    flood.raw(lastEditionSaveHead());
    for (int i = 0; i < 5000000; ++i) flood.text("CITY").int32(136);
    writeFile("flood.sav", flood.bytes());

    start();
    loadThrough(IDM_LOAD_SAVE, "small.sav");
    const auto showsSmall = [](int x, int y) {
        const int slotOfPair[3] = {2, 9, 12};
        return y == 0 && x < 6 ? slotColour[slotOfPair[x / 2]] : ColourRef(0);
    };
    ASSERT_TRUE(viewShowsMap(capture(mapView), 60, 60, showsSmall));
    loadThrough(IDM_LOAD_SAVE, "flood.sav");
    ASSERT_TRUE(IsWindow(mainWindow));
    EXPECT_EQ(cityList.size(), maxCities);
    EXPECT_EQ(mapSizeIndex, 0);
    EXPECT_EQ(selectorItems(), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(viewShowsMap(capture(mapView), 60, 60, showsSmall));
    EXPECT_TRUE(boxes().empty());  // the window stays silent about it
}

// A map of the largest size and 300,000 "TILE" sections of one tile each (10 MB): each starts
// a fresh picture, as ever, and the window shows the last one's single pair on black, but
// renewing costs only what was drawn, not two 4 MB images a section.
TEST_F(HostileLoadTest, AFloodOfTileSectionsLoadsAndShowsTheLastSection) {
    GameFileBuilder flood;
    flood.raw(wchrBlock(2)).raw(wmapBlock(largestSquareGameMapSide, largestSquareGameMapSide));
    for (int i = 0; i < 300000; ++i) flood.raw(tileSection(1, {slotCode[i % 14]}));
    writeFile("flood.bic", flood.bytes());
    start();
    loadThrough(IDM_LOAD_BIC, "flood.bic");
    ASSERT_TRUE(IsWindow(mainWindow));
    const ColourRef last = slotColour[(300000 - 1) % 14];
    EXPECT_TRUE(viewShowsMap(capture(mapView), largestSquareGameMapSide, largestSquareGameMapSide,
                             [&](int x, int y) { return y == 0 && x < 2 ? last : ColourRef(0); }));
}

TEST(ExecutableTest, IsLargeAddressAware) {
    const std::vector<uint8_t> exe = fileBytes(TILEWERK_EXE_PATH);
    ASSERT_GT(exe.size(), 0x40u);
    const size_t header = size_t(exe[0x3C]) | size_t(exe[0x3D]) << 8 | size_t(exe[0x3E]) << 16 | size_t(exe[0x3F]) << 24;
    ASSERT_LT(header + 24, exe.size());
    ASSERT_EQ(std::string(exe.begin() + ptrdiff_t(header), exe.begin() + ptrdiff_t(header) + 4), std::string("PE\0\0", 4));
    const unsigned characteristics = unsigned(exe[header + 22]) | unsigned(exe[header + 23]) << 8;
    EXPECT_NE(characteristics & 0x0020u, 0u);  // IMAGE_FILE_LARGE_ADDRESS_AWARE
}

}  // namespace
