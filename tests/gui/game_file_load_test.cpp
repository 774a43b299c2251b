// "Load BIC File" and "Load Save File" through the file chooser: the terrain they rebuild on
// the map view, the players a saved game lists, the switch back to the Standard preview, and
// "Generate Map" writing a loaded scenario of ours out again byte for byte.
#include <fstream>
#include "app/main_window.h"
#include "game_file_window_support.h"
#include "gamefiles/game_file_builder.h"
#include "map/view_state.h"
#include "resource.h"
#include "map/map_size.h"

using namespace gui_testing;
using namespace game_files;
namespace fs = std::filesystem;

namespace {

using GameFileLoadTest = WindowTest;

TEST_F(GameFileLoadTest, LoadBicFileShowsTheScenariosTerrain) {
    // 6 x 3: three pairs a row, of slots 0-2, 3-5 and 11-13.
    const int slotOfPair[9] = {0, 1, 2, 3, 4, 5, 11, 12, 13};
    Bytes codes;
    for (int slot : slotOfPair) codes.push_back(slotCode[slot]);
    writeFile("small.bic", GameFileBuilder().raw(wchrBlock(7)).raw(wmapBlock(6, 3)).raw(tileSection(9, codes)).bytes());
    start();
    command(IDM_CIV_BOX);
    loadThrough(IDM_LOAD_BIC, "small.bic");
    EXPECT_EQ(previewMode, previewStandard);
    EXPECT_EQ(mapSizeIndex, 7);
    EXPECT_TRUE(viewShowsMap(capture(mapView), 6, 3, [&](int x, int y) { return slotColour[slotOfPair[y * 3 + x / 2]]; }));
    EXPECT_TRUE(boxes().empty());
}

// A 60 x 60 save with three tiles and four leaders, loaded twice: the second load appends.
TEST_F(GameFileLoadTest, LoadSaveFileShowsTheTerrainAndListsThePlayers) {
    GameFileBuilder save;
    save.section("GAME", 4, Bytes(4, 0));
    save.section("LEAD", 8, leadData(3, 1)).section("LEAD", 8, leadData(4, 40));
    save.section("LEAD", 8, leadData(5, 7)).section("LEAD", 8, leadData(6, 1));
    save.section("WRLD", 164, worldData(60));
    for (int slot : {2, 9, 12}) save.section("TILE", 28, tileData(slotCode[slot]));
    save.section("UNIT", 36, unitData(36, 4, 6, 3, 12)).raw(citySection(8, 10, 3, "Ur", 5));
    writeFile("small.sav", save.bytes());
    start();
    command(IDM_ZOOM_2);
    command(IDM_CIV_BOX);
    loadThrough(IDM_LOAD_SAVE, "small.sav");
    EXPECT_EQ(previewMode, previewStandard);
    EXPECT_EQ(mapSizeIndex, 0);
    EXPECT_EQ(selectorItems(), (std::vector<std::string>{"1", "7", "1"}));
    // At the zoom chosen before: the three pairs on row 0, the rest of the new image blank (black).
    EXPECT_TRUE(viewShowsMap(capture(mapView), 60, 60, [](int x, int y) {
        const int slotOfPair[3] = {2, 9, 12};
        return y == 0 && x < 6 ? slotColour[slotOfPair[x / 2]] : ColourRef(0);
    }, 2));

    loadThrough(IDM_LOAD_SAVE, "small.sav");
    EXPECT_EQ(selectorItems(), (std::vector<std::string>{"1", "7", "1", "1", "7", "1"}));
    EXPECT_TRUE(boxes().empty());
}

// An 80 x 80 map of all fourteen terrain colours and one of no slot, its pairs of two
// different colours; written by "Generate Map", then loaded after another map.
TEST_F(GameFileLoadTest, GenerateMapAfterLoadingOurScenarioWritesTheSameFile) {
    Image painted{80, 80, std::vector<uint32_t>(80 * 80)};
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const int pick = (x * 5 + y * 3) % 15;
            painted.pixels[size_t(y) * 80 + size_t(x)] = pick == 14 ? 0x123456 : slotColour[pick];
        }
    start();
    loadBitmap("painted.bmp", painted);
    ASSERT_EQ(mapSizeIndex, 1);
    command(IDM_GENERATE_MAP);
    const std::vector<uint8_t> ours = fileBytes(folder() / "Tilewerk Output.bic");
    ASSERT_EQ(ours.size(), 1096u + 26u * 3200u);
    fs::rename(folder() / "Tilewerk Output.bic", folder() / "ours.bic");

    loadBitmap("other.bmp", Image{60, 60, std::vector<uint32_t>(3600, slotColour[4])});
    ASSERT_EQ(mapSizeIndex, 0);
    loadThrough(IDM_LOAD_BIC, "ours.bic");
    EXPECT_EQ(mapSizeIndex, 1);
    command(IDM_GENERATE_MAP);
    EXPECT_TRUE(fileBytes(folder() / "Tilewerk Output.bic") == ours);
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
