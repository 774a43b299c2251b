// The Standard view of a map larger than the view: scrollbars of their own, shown only then;
// clicks, the painting and the marks follow the offset; the wheel over the map scrolls it
// whatever has the focus; the status line names the tile under the mouse; a click on a
// "Check Map" line that names a tile scrolls to it and frames it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include "app/input.h"
#include "gamefiles/game_file_builder.h"
#include "gamefiles/later_edition_builder.h"
#include "map/terrain_palette.h"
#include "app/main_window.h"
#include "map/view_state.h"
#include "resource.h"
#include "window_test_support.h"

using namespace gui_testing;

namespace {

constexpr WORD zoom1Command = IDM_ZOOM_1, zoom4Command = IDM_ZOOM_4;
constexpr ColourRef ocean = 0x524100, stray = 0x030201;

// The window takes bitmaps of the six first-edition sizes only; larger and oblong maps come
// from last-edition scenarios. Seven land terrains, the first seven palette slots, in a
// pattern that no shift of a pixel in either direction keeps.
constexpr uint8_t patternCodes[7] = {0x00, 0x11, 0x22, 0x33, 0x40, 0x52, 0x62};
const char* const patternNames[7] = {"desert", "plains", "grassland", "tundra", "flood plain", "hills", "mountains"};
int patternAt(int x, int y) { return (x / 2 + 3 * y) % 7; }
ColourRef colourAt(int x, int y) { return terrainPalette[size_t(patternAt(x, y))]; }

std::vector<uint8_t> patternScenario(int width, int height) {
    using namespace game_files;
    const int tiles = width / 2 * height;
    std::vector<TileRecord> records;
    for (int i = 0; i < tiles; ++i) records.push_back(record45(patternCodes[patternAt(2 * (i % (width / 2)), i / (width / 2))]));
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(0)).raw(laterWmap(width, height, 26)).raw(laterTileSection(tiles, records));
    return b.bytes();
}

Image oceanMap(int side) {
    return Image{side, side, std::vector<uint32_t>(size_t(side) * size_t(side), ocean)};
}

HWND horizontalBar() { return GetDlgItem(mainWindow, IDC_MAP_HORIZONTAL_SCROLL); }
HWND verticalBar() { return GetDlgItem(mainWindow, IDC_MAP_VERTICAL_SCROLL); }
bool shown(HWND bar) { return bar && IsWindowVisible(bar); }

// The part of the view beside the bars, from the system's bar sizes.
int pageWidth() { return viewWidth - (shown(verticalBar()) ? GetSystemMetrics(SM_CXVSCROLL) : 0); }
int pageHeight() { return viewHeight - (shown(horizontalBar()) ? GetSystemMetrics(SM_CYHSCROLL) : 0); }

std::string statusText() { return textOf(GetDlgItem(mainWindow, IDC_TILE_STATUS)); }

ColourRef inverted(ColourRef c) { return ~c & 0xFFFFFFu; }

class ScrollingTest : public WindowTest {
protected:
    // What a bar's arrow or page click sends its parent.
    void scrollBar(HWND bar, WORD request, int times = 1) {
        for (int i = 0; i < times; ++i) {
            SendMessageA(mainWindow, bar == horizontalBar() ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(request, 0),
                         reinterpret_cast<LPARAM>(bar));
        }
        pump();
    }
    void loadScenario(int width, int height) {
        writeFile("map.biq", patternScenario(width, height));
        loadThrough(IDM_LOAD_BIC, "map.biq");
    }
    void mouseAt(int clientX, int clientY) {
        SendMessageA(mainWindow, WM_MOUSEMOVE, 0, MAKELPARAM(clientX, clientY));
    }
};

TEST_F(ScrollingTest, TheBarsShowOnlyWhereTheMapAtTheZoomIsLargerThanTheView) {
    start();
    const struct {
        int width, height;
        WORD zoom;
        bool horizontal, vertical;
    } cases[] = {
        {60, 60, zoom1Command, false, false},
        {100, 60, zoom4Command, true, false},  // 400 x 240: wider than the view only
        {362, 362, zoom4Command, true, true},
        {60, 60, zoom4Command, false, false},  // 240 x 240 fits
        {60, 100, zoom4Command, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.zoom);
        if (c.width == c.height && c.width == 60) loadBitmap("map.bmp", oceanMap(60));
        else loadScenario(c.width, c.height);
        command(c.zoom);
        EXPECT_EQ(shown(horizontalBar()), c.horizontal);
        EXPECT_EQ(shown(verticalBar()), c.vertical);
        EXPECT_EQ(scrollX, 0);
        EXPECT_EQ(scrollY, 0);
        // Over the map view's own edges, which keep their place and size.
        RECT view{}, bar{};
        GetWindowRect(mapView, &view);
        EXPECT_EQ(view.right - view.left, viewWidth);
        EXPECT_EQ(view.bottom - view.top, viewHeight);
        if (c.horizontal) {
            GetWindowRect(horizontalBar(), &bar);
            EXPECT_EQ(bar.left, view.left);
            EXPECT_EQ(bar.bottom, view.bottom);
            EXPECT_EQ(bar.right - bar.left, pageWidth());
        }
        if (c.vertical) {
            GetWindowRect(verticalBar(), &bar);
            EXPECT_EQ(bar.right, view.right);
            EXPECT_EQ(bar.top, view.top);
            EXPECT_EQ(bar.bottom - bar.top, pageHeight());
        }
    }
    // Outside the Standard view there is nothing to scroll.
    command(IDM_CIV_BOX);
    EXPECT_FALSE(shown(horizontalBar()));
    EXPECT_FALSE(shown(verticalBar()));
}

// Scrolled by the bars, the view shows the map from the offset, and a press labels the tile
// under the cursor there.
TEST_F(ScrollingTest, ScrolledTheViewAndAPressFollowTheOffset) {
    static std::vector<std::pair<int32_t, int32_t>> labelled;
    labelled.clear();
    unitLabeller = [](int32_t x, int32_t y) { labelled.emplace_back(x, y); };
    start();
    loadScenario(362, 362);
    command(zoom4Command);
    SendMessageA(showUnitsBox, BM_CLICK, 0, 0);
    pump();
    scrollBar(horizontalBar(), SB_LINEDOWN, 3);  // 16 pixels a line
    scrollBar(verticalBar(), SB_PAGEDOWN);       // a page
    const int dx = 48, dy = pageHeight();
    EXPECT_EQ(scrollX, dx);
    EXPECT_EQ(scrollY, dy);
    const Pixels view = capture(mapView);
    for (const auto& [x, y] : {std::pair{0, 0}, {50, 100}, {pageWidth() - 1, pageHeight() - 1}}) {
        EXPECT_EQ(view.at(x, y), colourAt((x + dx) / 4, (y + dy) / 4)) << "(" << x << ", " << y << ")";
    }
    SendMessageA(mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200 + 50, 100));
    SendMessageA(mainWindow, WM_LBUTTONUP, 0, MAKELPARAM(200 + 50, 100));
    ASSERT_EQ(labelled.size(), 1u);
    EXPECT_EQ(labelled[0], std::make_pair((50 + dx) / 4, (100 + dy) / 4));
    // The far end, and no further.
    scrollBar(horizontalBar(), SB_BOTTOM);
    scrollBar(verticalBar(), SB_PAGEDOWN, 20);
    EXPECT_EQ(scrollX, 362 * 4 - pageWidth());
    EXPECT_EQ(scrollY, 362 * 4 - pageHeight());
    // A zoom keeps the offset in range: at x1 the map fits in neither direction no more.
    command(zoom1Command);
    EXPECT_EQ(scrollX, 362 - pageWidth());
    EXPECT_EQ(scrollY, 362 - pageHeight());
    // A map that fits: no offset, the flat rule as it stands.
    loadBitmap("small.bmp", oceanMap(60));
    EXPECT_EQ(scrollX, 0);
    EXPECT_EQ(scrollY, 0);
}

// The wheel over the map scrolls it while the player selector has the focus (which would
// otherwise change the player), through the real message loop; over the panel it does not.
TEST_F(ScrollingTest, TheWheelOverTheMapScrollsItWhateverHasTheFocus) {
    start();
    loadScenario(362, 362);
    command(zoom4Command);
    SendMessageA(playerSelector, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("1"));
    SendMessageA(playerSelector, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("2"));
    SendMessageA(playerSelector, CB_SETCURSEL, 0, 0);
    SetFocus(playerSelector);
    ASSERT_EQ(GetFocus(), playerSelector);
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const auto wheel = [&](int clientX, int clientY, int delta, WPARAM keys = 0) {
        POINT at{clientX, clientY};
        ClientToScreen(mainWindow, &at);
        // The pointer itself there, as a wheel turns under it (else the window hears that the
        // mouse left it, and the status line goes blank).
        SetCursorPos(at.x, at.y);
        PostMessageA(GetFocus(), WM_MOUSEWHEEL, MAKEWPARAM(keys, WORD(int16_t(delta))), MAKELPARAM(at.x, at.y));
        PostQuitMessage(0);
        EXPECT_EQ(runMessageLoop(), 0);
    };
    wheel(300, 100, -2 * WHEEL_DELTA);  // two notches towards the user: down the map
    EXPECT_EQ(scrollY, int32_t(2 * lines * 16));
    EXPECT_EQ(scrollX, 0);
    // The status line names the tile now under the unmoved mouse.
    const int mapY = (100 + int(2 * lines * 16)) / 4;
    EXPECT_EQ(textOf(GetDlgItem(mainWindow, IDC_TILE_STATUS)).rfind("Tile (" + std::to_string(24 + mapY % 2) + ", " +
                                                                        std::to_string(mapY) + "), pixel (24, ",
                                                                    0),
              0u)
        << textOf(GetDlgItem(mainWindow, IDC_TILE_STATUS));
    EXPECT_EQ(SendMessageA(playerSelector, CB_GETCURSEL, 0, 0), 0);
    wheel(300, 100, WHEEL_DELTA);
    EXPECT_EQ(scrollY, int32_t(lines * 16));
    wheel(300, 100, -WHEEL_DELTA, MK_SHIFT);  // with Shift: sideways
    EXPECT_EQ(scrollX, int32_t(lines * 16));
    EXPECT_EQ(scrollY, int32_t(lines * 16));
    wheel(100, 100, -WHEEL_DELTA);  // over the panel: the selector's own
    EXPECT_EQ(scrollY, int32_t(lines * 16));
    SetCursorPos(0, 0);  // off the window again, for the tests after
}

// The status line names the tile under the mouse, scrolled or not, and nothing off the map.
TEST_F(ScrollingTest, TheStatusLineNamesTheTileUnderTheMouse) {
    start();
    loadScenario(362, 362);
    RECT box{};
    GetWindowRect(GetDlgItem(mainWindow, IDC_TILE_STATUS), &box);
    POINT corner{box.left, box.top};
    ScreenToClient(mainWindow, &corner);
    EXPECT_EQ(corner.x, 5);
    EXPECT_GE(corner.y, 105);  // under "Show Cities", a tick box's room left between
    EXPECT_EQ(statusText(), "");
    const auto named = [](int x, int y) {
        const int pairX = x - x % 2;
        return "Tile (" + std::to_string(pairX + y % 2) + ", " + std::to_string(y) + "), pixel (" +
               std::to_string(pairX) + ", " + std::to_string(y) + ")\n" + patternNames[patternAt(x, y)];
    };
    // The first two lines: the tile and its terrain. (The builder's filler bytes give every
    // tile a resource number and river bits, which the unit tests of the words cover.)
    const auto firstLines = [] {
        const std::string text = statusText();
        const size_t second = text.find('\n');
        return text.substr(0, second == std::string::npos ? second : text.find('\n', second + 1));
    };
    mouseAt(200 + 11, 7);  // the right pixel of the pair (10, 7)-(11, 7) at x1
    EXPECT_EQ(firstLines(), named(11, 7));
    EXPECT_EQ(firstLines(), std::string("Tile (11, 7), pixel (10, 7)\n") + patternNames[(5 + 21) % 7]);
    mouseAt(200 + 12, 7);
    EXPECT_EQ(firstLines(), named(12, 7));
    mouseAt(150, 7);  // the panel
    EXPECT_EQ(statusText(), "");
    command(zoom4Command);
    scrollBar(horizontalBar(), SB_LINEDOWN, 20);  // 320 pixels: map x 80
    scrollBar(verticalBar(), SB_LINEDOWN, 30);    // 480 pixels: map y 120
    for (const auto& [x, y] : {std::pair{120, 150}, {121, 150}, {123, 151}, {80, 120}}) {
        mouseAt(200 + x * 4 - 320 + 1, y * 4 - 480 + 3);
        EXPECT_EQ(firstLines(), named(x, y));
    }
}

// On the reference map, each start location the check lists (numbered in tile order, with its
// score) is named on the status line with the same score, numbered in tile order.
TEST_F(ScrollingTest, TheStatusLineScoresAStartAsTheCheckDoes) {
    const std::filesystem::path sample = std::filesystem::path(hostPath(TILEWERK_SAMPLES_DIR)) / "custom-map-with-units.biq";
    if (!std::filesystem::exists(sample)) GTEST_SKIP() << "no samples at " << TILEWERK_SAMPLES_DIR;
    std::filesystem::copy_file(sample, folder() / "custom.biq");
    start();
    loadThrough(IDM_LOAD_BIC, "custom.biq");
    command(IDM_CHECK_MAP);
    ASSERT_EQ(boxes().size(), 1u);
    const std::string& report = boxes()[0].editText;
    struct Listed {
        int x, y, score;
    };
    std::vector<Listed> listed;
    for (size_t at = report.find("\r\n  "); at != std::string::npos; at = report.find("\r\n  ", at + 1)) {
        Listed l{};
        int number = 0;
        if (std::sscanf(report.c_str() + at, "\r\n  %d (%d, %d) %*[^:]: score %d", &number, &l.x, &l.y, &l.score) == 4) {
            EXPECT_EQ(number, int(listed.size()) + 1) << "numbered in the order listed";
            listed.push_back(l);
        }
    }
    ASSERT_EQ(listed.size(), 8u) << report;
    std::vector<Listed> inTileOrder = listed;
    std::sort(inTileOrder.begin(), inTileOrder.end(),
              [](const Listed& a, const Listed& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    command(zoom1Command);
    int named = 0;
    for (const Listed& l : listed) {
        const auto number = std::find_if(inTileOrder.begin(), inTileOrder.end(),
                                         [&](const Listed& o) { return o.x == l.x && o.y == l.y; }) - inTileOrder.begin() + 1;
        const int pairX = l.x - l.y % 2;
        if (pairX >= pageWidth() || l.y >= pageHeight()) continue;  // beyond the unscrolled view
        ++named;
        mouseAt(200 + pairX, l.y);
        EXPECT_NE(statusText().find("\nStart location " + std::to_string(number) + ": score " + std::to_string(l.score)),
                  std::string::npos)
            << statusText();
    }
    EXPECT_GE(named, 4);
}

// "Check Map" stays modal; a click on the line of a colour of no terrain scrolls the map
// behind it to that pixel's tile and frames it.
TEST_F(ScrollingTest, ClickingAReportLineScrollsToItsTile) {
    start();
    Image map = oceanMap(180);
    map.pixels[size_t(90) * 180 + 100] = stray;
    loadBitmap("strays.bmp", map);
    command(zoom4Command);
    int32_t seenX = -1, seenY = -1;
    Pixels seen;
    bool ownerDisabled = false;
    driveDialog("Check Map", [&](HWND report) {
        ownerDisabled = !IsWindowEnabled(mainWindow);
        const HWND edit = GetDlgItem(report, IDC_REPORT_TEXT);
        const std::string text = textOf(edit);
        const size_t at = text.find("first at (100, 90)");
        ASSERT_NE(at, std::string::npos) << text;
        const LRESULT line = SendMessageA(edit, EM_LINEFROMCHAR, WPARAM(at), 0);
        const LRESULT start = SendMessageA(edit, EM_LINEINDEX, WPARAM(line), 0);
        SendMessageA(edit, EM_SETSEL, WPARAM(start), LPARAM(start));
        SendMessageA(edit, EM_SCROLLCARET, 0, 0);
        const LRESULT point = SendMessageA(edit, EM_POSFROMCHAR, WPARAM(start + 3), 0);
        const LPARAM click = MAKELPARAM(LOWORD(point) + 1, HIWORD(point) + 2);
        SendMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, click);
        SendMessageA(edit, WM_LBUTTONUP, 0, click);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        seenX = scrollX;
        seenY = scrollY;
        seen = capture(mapView);
        pressKey(report, VK_ESCAPE);
    });
    command(IDM_CHECK_MAP);
    EXPECT_TRUE(ownerDisabled);
    // The tile's middle, view pixel (100 * 4 + 4, 90 * 4 + 2), in the page's middle.
    const int wantX = 404 - pageWidth() / 2, wantY = 362 - pageHeight() / 2;
    EXPECT_EQ(seenX, wantX);
    EXPECT_EQ(seenY, wantY);
    ASSERT_GT(seen.width, 0);
    const int left = 400 - wantX, top = 360 - wantY;
    // The tile, inverted as the check marks it; the frame around it, clear of it by three
    // pixels; the ocean between untouched.
    EXPECT_EQ(seen.at(left + 1, top + 1), inverted(stray));
    EXPECT_EQ(seen.at(left - 2, top + 1), ocean);
    EXPECT_EQ(seen.at(left - 4, top + 1), inverted(ocean));
    EXPECT_EQ(seen.at(left + 8 + 3, top + 1), inverted(ocean));
    EXPECT_EQ(seen.at(left + 1, top - 4), inverted(ocean));
    EXPECT_EQ(seen.at(left + 1, top + 4 + 3), inverted(ocean));
    EXPECT_EQ(seen.at(left + 1, top + 4 + 6), ocean);
}

}  // namespace
