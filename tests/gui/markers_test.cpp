// The chosen player's units and cities marked on the map view, from a saved game loaded
// through "Load Save File", at x1 and x2.
#include <fstream>
#include <map>
#include <sstream>
#include "app/main_window.h"
#include "gamefiles/game_records.h"
#include "map/terrain_classes.h"
#include "map/terrain_palette.h"
#include "map/view_state.h"
#include "saved_game_builder.h"
#include "window_test_support.h"

using namespace gui_testing;

namespace {

constexpr WORD loadSaveCommand = 32775, zoom1Command = 32781, zoom2Command = 32782;
constexpr int32_t side = 60;
constexpr uint8_t seaCode = 0xBB, grassCode = 0x11;

uint8_t terrainCodeAt(int32_t x, int32_t y) {
    return (x / 10 + y / 10) % 2 ? grassCode : seaCode;
}

struct Tile {
    int32_t x, y;
    bool operator<(const Tile& o) const { return x != o.x ? x < o.x : y < o.y; }
};

// Players 1 and 2 carry the owner values 7 and 9; no leader carries 0.
std::vector<uint8_t> gameOfThreeOwners() {
    SavedGameBuilder game;
    game.leader(7, 1).leader(9, 2).world(side, terrainCodeAt);
    game.unit(10, 12, 7, 3).unit(21, 5, 7, 4).unit(30, 31, 9, 2).unit(40, 41, 0, 5);
    // A city of player 1 on the tile of its unit, one of player 2, one of owner 0.
    game.city(10, 12, 7, "Avalon", 12).city(50, 20, 9, "Brigadoon", 3).city(44, 8, 0, "Camelot", 1);
    return game.bytes();
}

class MarkersTest : public WindowTest {
protected:
    void loadGame(const std::vector<uint8_t>& bytes) {
        std::ofstream(folder() / "game.sav", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        chooseNext("game.sav");
        command(loadSaveCommand);
    }
    // As a user's choice in the drop-down list: the selection, then its notification.
    void choosePlayer(const char* number) {
        const LRESULT at = number ? SendMessageA(playerSelector, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(number)) : -1;
        if (number) {
            ASSERT_NE(at, CB_ERR) << number;
        }
        SendMessageA(playerSelector, CB_SETCURSEL, WPARAM(at), 0);
        SendMessageA(mainWindow, WM_COMMAND, MAKEWPARAM(1, CBN_SELCHANGE), LPARAM(playerSelector));
        pump();
    }
    void click(HWND box) {
        SendMessageA(box, BM_CLICK, 0, 0);
        pump();
    }
};

// Every pixel of the view against the map at the zoom, with the given tiles marked.
::testing::AssertionResult viewShowsMarkers(const std::map<Tile, ColourRef>& markers, int zoom) {
    const Pixels view = capture(mapView);
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            const Tile tile{x / zoom, y / zoom};
            ColourRef want = whiteColour;
            if (tile.x < side && tile.y < side) {
                const auto marker = markers.find(tile);
                want = marker != markers.end() ? marker->second
                                               : terrainPalette[size_t(slotForCode(terrainCodeAt(tile.x, tile.y)))];
            }
            if (view.at(x, y) == want) continue;
            if (wrong++ == 0)
                first << "(" << x << ", " << y << ") holds 0x" << std::hex << view.at(x, y) << ", not 0x" << want;
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels wrong at x" << zoom << ", first " << first.str();
}

TEST_F(MarkersTest, TheChosenPlayersUnitsAndCitiesShowAtEachZoomUntilUnticked) {
    start();
    loadGame(gameOfThreeOwners());
    ASSERT_EQ(SendMessageA(playerSelector, CB_GETCOUNT, 0, 0), 2);
    const ColourRef unit = unitMarkerColour(), city = cityMarkerColour();
    ASSERT_NE(unit, city);
    choosePlayer("1");
    EXPECT_TRUE(viewShowsMarkers({}, 1)) << "nothing ticked yet";
    click(showUnitsBox);
    EXPECT_TRUE(viewShowsMarkers({{{10, 12}, unit}, {{21, 5}, unit}}, 1));
    click(showCitiesBox);
    // The city is drawn over the unit on its tile.
    const std::map<Tile, ColourRef> both{{{10, 12}, city}, {{21, 5}, unit}};
    EXPECT_TRUE(viewShowsMarkers(both, 1));
    command(zoom2Command);
    EXPECT_TRUE(viewShowsMarkers(both, 2));
    choosePlayer("2");
    EXPECT_TRUE(viewShowsMarkers({{{30, 31}, unit}, {{50, 20}, city}}, 2));
    click(showUnitsBox);
    EXPECT_TRUE(viewShowsMarkers({{{50, 20}, city}}, 2));
    command(zoom1Command);
    EXPECT_TRUE(viewShowsMarkers({{{50, 20}, city}}, 1));
    click(showCitiesBox);
    EXPECT_TRUE(viewShowsMarkers({}, 1));
}

// With no entry chosen the selector's text is empty, which reads as player 0; no leader
// carries 0, so 0 itself is the owner value.
TEST_F(MarkersTest, ANumberNoLeaderCarriesIsTheOwnerValueItself) {
    start();
    loadGame(gameOfThreeOwners());
    choosePlayer("1");
    choosePlayer(nullptr);
    click(showUnitsBox);
    click(showCitiesBox);
    const std::map<Tile, ColourRef> ownerZero{{{40, 41}, unitMarkerColour()}, {{44, 8}, cityMarkerColour()}};
    EXPECT_TRUE(viewShowsMarkers(ownerZero, 1));
    command(zoom2Command);
    EXPECT_TRUE(viewShowsMarkers(ownerZero, 2));
}

}  // namespace
