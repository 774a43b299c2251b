// Tile labels on the map view: a press on a tile of a loaded saved game draws the lines of
// its units and its city in their rectangles and nowhere else; the release takes them away.
#include <fstream>
#include <sstream>
#include "app/main_window.h"
#include "preview/labels.h"
#include "saved_game_builder.h"
#include "window_test_support.h"

using namespace gui_testing;

namespace {

constexpr WORD loadSaveCommand = 32775, zoom1Command = 32781, zoom2Command = 32782;
constexpr int32_t tileX = 12, tileY = 30;

std::vector<uint8_t> gameWithACrowdedTile() {
    SavedGameBuilder game;
    game.leader(7, 1).world(60, [](int32_t x, int32_t) { return x < 30 ? uint8_t(0xBB) : uint8_t(0x11); });
    // Three units of different owners on the tile, one elsewhere; the tile's city.
    game.unit(tileX, tileY, 7, 3).unit(tileX, tileY, 9, -1).unit(tileX + 1, tileY, 7, 8).unit(tileX, tileY, 0, 250);
    game.city(tileX, tileY, 7, "Avalon", 12).city(40, 40, 7, "Brigadoon", 3);
    return game.bytes();
}

struct Rect {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Where the lines of tile (x, y) go at zoom z: 100 x 16 pixels each, 16 right of the
// tile's corner; the city's name and population above, the units' lines below.
std::vector<Rect> labelRects(int x, int y, int z, int units) {
    const int left = x * z + 16;
    std::vector<Rect> rects{{left, y * z - 20, left + 100, y * z - 4}, {left, y * z - 4, left + 100, y * z + 12}};
    for (int k = 0; k < units; ++k) rects.push_back({left, y * z + 20 + 16 * k, left + 100, y * z + 36 + 16 * k});
    return rects;
}

LPARAM clientPointOf(int x, int y, int z) {
    return MAKELPARAM(200 + x * z + z / 2, y * z + z / 2);
}

class LabelsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        start();
        const std::vector<uint8_t> bytes = gameWithACrowdedTile();
        std::ofstream(folder() / "game.sav", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        chooseNext("game.sav");
        command(loadSaveCommand);
        SendMessageA(showUnitsBox, BM_CLICK, 0, 0);
        SendMessageA(showCitiesBox, BM_CLICK, 0, 0);
        pump();
    }
};

TEST_F(LabelsTest, APressDrawsInTheLabelRectanglesOnlyAndTheReleaseRemovesIt) {
    for (const auto& [zoomCommand, z] : {std::pair{zoom1Command, 1}, {zoom2Command, 2}}) {
        SCOPED_TRACE("zoom " + std::to_string(z));
        command(zoomCommand);
        const Pixels before = capture(mapView);
        ASSERT_EQ(labelShown, 0);
        SendMessageA(mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, clientPointOf(tileX, tileY, z));
        const Pixels pressed = capture(mapView);
        EXPECT_EQ(labelShown, 1);
        const std::vector<Rect> rects = labelRects(tileX, tileY, z, 3);
        std::vector<int> changedIn(rects.size(), 0);
        int outside = 0;
        std::ostringstream firstOutside;
        for (int y = 0; y < pressed.height; ++y) {
            for (int x = 0; x < pressed.width; ++x) {
                if (pressed.at(x, y) == before.at(x, y)) continue;
                bool inside = false;
                for (size_t r = 0; r < rects.size(); ++r) {
                    if (!rects[r].holds(x, y)) continue;
                    inside = true;
                    ++changedIn[r];
                }
                if (!inside && outside++ == 0) firstOutside << "(" << x << ", " << y << ")";
            }
        }
        EXPECT_EQ(outside, 0) << "changed outside the labels, first at " << firstOutside.str();
        for (size_t r = 0; r < rects.size(); ++r) EXPECT_GT(changedIn[r], 20) << "nothing drawn in line " << r;
        SendMessageA(mainWindow, WM_LBUTTONUP, 0, clientPointOf(tileX, tileY, z));
        pump();
        EXPECT_EQ(labelShown, 0);
        EXPECT_EQ(capture(mapView).colours, before.colours) << "the labels stayed after the release";
    }
}

TEST_F(LabelsTest, APressOnAnEmptyTileDrawsNothing) {
    const Pixels before = capture(mapView);
    SendMessageA(mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, clientPointOf(5, 50, 1));
    EXPECT_EQ(labelShown, 0);
    EXPECT_EQ(capture(mapView).colours, before.colours);
}

}  // namespace
