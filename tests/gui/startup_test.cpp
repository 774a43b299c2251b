// Start-up: the palette warning before the window shows, the window class, and the main
// window with its panel and map view where the layout puts them.
#include "app/main_window.h"
#include "app/window_proc.h"
#include "map/terrain_palette.h"
#include "map/view_state.h"
#include "window_test_support.h"

using namespace gui_testing;

namespace {

class StartUpTest : public WindowTest {};

RECT placeInMainWindow(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, mainWindow, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST_F(StartUpTest, WithoutThePaletteTheWarningComesBeforeTheWindowShows) {
    start(false);
    ASSERT_EQ(boxes().size(), 1u);
    const ShownBox& box = boxes()[0];
    EXPECT_EQ(box.text, "Unable to Locate Palette File, results may be unexpected.");
    EXPECT_EQ(box.caption, "Tilewerk");
    EXPECT_EQ(box.owner, mainWindow);
    EXPECT_TRUE(box.informationIcon);
    EXPECT_FALSE(box.mainWindowVisible);
    EXPECT_TRUE(IsWindowVisible(mainWindow));
    EXPECT_EQ(terrainPalette, builtInPalette());
}

TEST_F(StartUpTest, WithThePaletteNoBoxAndItsColoursAreUsed) {
    start(true);
    EXPECT_TRUE(boxes().empty());
    // The committed palette image holds the built-in colours at the sampling points.
    EXPECT_EQ(terrainPalette, builtInPalette());
    EXPECT_TRUE(IsWindowVisible(mainWindow));
}

TEST_F(StartUpTest, TheClassIsRegisteredAsTheTableSays) {
    start();
    WNDCLASSEXA c{};
    c.cbSize = sizeof c;
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "MAP", &c));
    EXPECT_EQ(c.style, UINT(CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(c.lpfnWndProc, mainWindowProc);
    EXPECT_EQ(c.cbClsExtra, 0);
    EXPECT_EQ(c.cbWndExtra, 0);
    EXPECT_NE(c.hIcon, nullptr);
    EXPECT_NE(c.hIconSm, nullptr);
    EXPECT_EQ(c.hCursor, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(c.hbrBackground, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(c.lpszMenuName, MAKEINTRESOURCEA(109));
    EXPECT_NE(GetMenu(mainWindow), nullptr);
}

TEST_F(StartUpTest, MainWindowAndChildrenFollowTheLayout) {
    start();
    EXPECT_EQ(classOf(mainWindow), "MAP");
    EXPECT_EQ(textOf(mainWindow), "Map");
    EXPECT_EQ(DWORD(GetWindowLongA(mainWindow, GWL_STYLE)) & 0x00CF0000u, 0x00CF0000u);
    EXPECT_EQ(GetParent(mainWindow), nullptr);
    RECT outer{};
    GetWindowRect(mainWindow, &outer);
    EXPECT_EQ(outer.left, 200);
    EXPECT_EQ(outer.top, 200);
    EXPECT_EQ(outer.right - outer.left, 525);
    EXPECT_EQ(outer.bottom - outer.top, 325);

    // The map view took the view size of the first size message: the client less the panel.
    RECT client{};
    GetClientRect(mainWindow, &client);
    EXPECT_EQ(viewWidth, client.right - 200);
    EXPECT_EQ(viewHeight, client.bottom);

    const struct {
        HWND window;
        const char* className;
        const char* text;
        DWORD style;
        RECT place;
        int id;
    } children[] = {
        {mapView, "Static", "", 0x5001000E, {200, 0, 200 + viewWidth, viewHeight}, 2},
        {playerSelector, "ComboBox", "", 0x50210003, {5, 20, 195, 0}, 1},
        {showUnitsBox, "Button", "Show Units", 0x50010003, {5, 45, 195, 65}, 3},
        {showCitiesBox, "Button", "Show Cities", 0x50010003, {5, 65, 195, 85}, 4},
        {showFeaturesBox, "Button", "Show Features", 0x50010003, {5, 85, 195, 105}, 5},
    };
    for (const auto& c : children) {
        SCOPED_TRACE(c.className + std::string(" ") + c.text);
        ASSERT_NE(c.window, nullptr);
        EXPECT_EQ(GetParent(c.window), mainWindow);
        EXPECT_EQ(classOf(c.window), c.className);
        EXPECT_EQ(textOf(c.window), c.text);
        // The drop-down list moves the scroll bar style from the selector to its list.
        const DWORD mustHave = c.style & ~DWORD(WS_VSCROLL);
        EXPECT_EQ(DWORD(GetWindowLongA(c.window, GWL_STYLE)) & mustHave, mustHave);
        EXPECT_EQ(GetDlgCtrlID(c.window), c.id);
        const RECT at = placeInMainWindow(c.window);
        EXPECT_EQ(at.left, c.place.left);
        EXPECT_EQ(at.top, c.place.top);
        EXPECT_EQ(at.right, c.place.right);
        // A closed drop-down list is as high as its edit field, not the 100 it was made with.
        if (c.place.bottom) {
            EXPECT_EQ(at.bottom, c.place.bottom);
        }
    }
}

TEST_F(StartUpTest, StartedMaximisedTheMapViewFollowsTheClient) {
    start(true, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(mainWindow));
    RECT client{};
    GetClientRect(mainWindow, &client);
    ASSERT_GT(client.right, 525);
    EXPECT_EQ(viewWidth, client.right - 200);
    EXPECT_EQ(viewHeight, client.bottom);
    const RECT at = placeInMainWindow(mapView);
    EXPECT_EQ(at.left, 200);
    EXPECT_EQ(at.right, client.right);
    EXPECT_EQ(at.bottom, client.bottom);
}

}  // namespace
