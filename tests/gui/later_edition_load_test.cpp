// Real files of the later editions loaded through the window's commands: a last-edition save
// and a compressed last-edition scenario show their maps on the view, and the save's leaders
// fill the player selector. The expected numbers were worked out from the files' bytes by
// tools/game-file-facts.py. Skipped where the shared samples are absent.
#include <array>
#include <map>
#include "app/main_window.h"
#include "game_file_window_support.h"
#include "resource.h"
#include "map/map_size.h"

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {

struct KnownTile {
    int x, y, slot;  // the left pixel of the pair
};

class LaterEditionLoadTest : public WindowTest {
protected:
    // Copies the sample into the scratch folder; false when there is none.
    bool copySample(const std::string& name) {
        const fs::path sample = fs::path(hostPath(TILEWERK_SAMPLES_DIR)) / name;
        if (!fs::exists(sample)) return false;
        fs::copy_file(sample, folder() / name);
        return true;
    }

    // The view at zoom 1: white beside and below the map; on it, twice as many pixels of each
    // slot's colour as the map has tiles of that slot, and the known tiles in their colours.
    void expectMapOnView(int width, int height, const std::array<int, 14>& tilesPerSlot, const std::vector<KnownTile>& tiles) {
        const Pixels view = capture(mapView);
        ASSERT_GE(view.width, width);
        ASSERT_GE(view.height, height);
        std::map<ColourRef, int> onMap;
        int besideNotWhite = 0;
        for (int y = 0; y < view.height; ++y) {
            for (int x = 0; x < view.width; ++x) {
                if (x < width && y < height) {
                    ++onMap[view.at(x, y)];
                } else {
                    besideNotWhite += view.at(x, y) != whiteColour;
                }
            }
        }
        EXPECT_EQ(besideNotWhite, 0);
        for (size_t s = 0; s < 14; ++s) EXPECT_EQ(onMap[slotColour[s]], 2 * tilesPerSlot[s]) << "slot " << s;
        for (const KnownTile& t : tiles) {
            EXPECT_EQ(view.at(t.x, t.y), slotColour[t.slot]) << t.x << ", " << t.y;
            EXPECT_EQ(view.at(t.x + 1, t.y), slotColour[t.slot]) << t.x + 1 << ", " << t.y;
        }
    }
};

TEST_F(LaterEditionLoadTest, LastEditionSaveShowsItsMapAndListsItsPlayers) {
    if (!copySample("conquests-60x60.sav")) GTEST_SKIP() << "no samples at " << TILEWERK_SAMPLES_DIR;
    start();
    chooseNext("conquests-60x60.sav");
    command(IDM_LOAD_SAVE);
    EXPECT_EQ(mapSizeIndex, 0);
    // 32 leaders; the 27 unused slots have player number -1 and are not listed.
    EXPECT_EQ(selectorItems(), (std::vector<std::string>{"0", "7", "30", "31", "8"}));
    expectMapOnView(60, 60, {52, 115, 199, 5, 15, 47, 25, 34, 86, 1, 66, 284, 339, 532},
                    {{0, 0, 13}, {8, 5, 11}, {8, 7, 12}, {8, 9, 2}, {54, 18, 0}, {36, 24, 10}, {22, 52, 9}});
    EXPECT_TRUE(boxes().empty());
}

TEST_F(LaterEditionLoadTest, CompressedScenarioShowsItsMap) {
    if (!copySample("last-edition-mesoamerica.biq")) GTEST_SKIP() << "no samples at " << TILEWERK_SAMPLES_DIR;
    start();
    chooseNext("last-edition-mesoamerica.biq");
    command(IDM_LOAD_BIC);
    EXPECT_EQ(mapSizeIndex, 2);
    expectMapOnView(60, 120, {21, 164, 23, 0, 15, 192, 174, 37, 253, 0, 182, 651, 396, 1492},
                    {{4, 0, 4}, {20, 0, 12}, {22, 0, 11}, {28, 0, 13}, {4, 2, 10}, {8, 2, 5}, {58, 119, 1}});
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
