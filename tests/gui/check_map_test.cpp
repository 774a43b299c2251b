// "Check Map": the check of the map on show in a report whose text can be selected, and the
// tiles concerned (stray colours, repairs) marked on the flat view until the next load.
#include <fstream>
#include "app/main_window.h"
#include "gamefiles/game_file_builder.h"
#include "gamefiles/later_edition_builder.h"
#include "near_colour_pictures.h"
#include "resource.h"
#include "window_test_support.h"

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {

constexpr WORD checkCommand = IDM_CHECK_MAP, zoom2Command = 32782, civBoxCommand = 32779;
constexpr ColourRef ocean = 0x524100, grassland = 0x298E84, strayA = 0x030201, strayB = 0x0000FF;

// 60 x 60 ocean with a grassland square at x, y 20-39 (no coast around it: the writer
// repairs the ocean beside it), one stray colour at three sampled pixels and another at one;
// a stray colour in an odd column, which the writer never samples.
Image strayMap() {
    Image map{60, 60, std::vector<uint32_t>(3600, ocean)};
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 40; ++x) map.pixels[size_t(y) * 60 + size_t(x)] = grassland;
    for (const auto& [x, y] : {std::pair{10, 4}, {50, 4}, {2, 50}}) map.pixels[size_t(y) * 60 + size_t(x)] = strayA;
    map.pixels[size_t(54) * 60 + 44] = strayB;
    map.pixels[size_t(8) * 60 + 7] = strayB;
    return map;
}

ColourRef inverted(ColourRef c) {
    return ~c & 0xFFFFFFu;
}

class CheckMapTest : public WindowTest {};

TEST_F(CheckMapTest, BeforeAnyMapItSaysSo) {
    start();
    command(checkCommand);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "There is no map yet: load a bitmap, a scenario or a saved game first.");
}

// A map saved in 16 bits: every colour is a near miss, and the report names the file's depth
// as the likely cause and the window's own box as the cure, on a line of its own (no
// command-line warning's prefix) and without the command line's option.
TEST_F(CheckMapTest, ManyUnmatchedPixelsOfA16BitBitmapAreExplainedInTheWindowsWords) {
    // Coast with a desert square: two colours a 16-bit save moves.
    Image map{60, 60, std::vector<uint32_t>(3600, 0x9C9E18)};
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 40; ++x) map.pixels[size_t(y) * 60 + size_t(x)] = 0x41DFE7;
    writeFile("sixteen.bmp", near_colours::encodeRgb565(map, true));
    start();
    loadThrough(IDM_LOAD_BITMAP, "sixteen.bmp");
    std::string text;
    driveDialog("Check Map", [&](HWND report) {
        text = textOf(GetDlgItem(report, IDC_REPORT_TEXT));
        pressKey(report, VK_ESCAPE);
    });
    command(checkCommand);
    EXPECT_NE(text.find("\r\nmore than a tenth of the sampled pixels match no colour, most likely because the bitmap "
                        "is stored in 16 bits a pixel, too few to hold the palette's colours exactly; tick \"Match "
                        "nearest colours\" in the options of \"Generate Map As...\" to match each pixel"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\nNear-miss colours, within delta E 6 of a terrain colour without equalling it (\"Match "
                        "nearest colours\" matches them):\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(": nearest desert #E7DF41, delta E "), std::string::npos) << text;
    EXPECT_NE(text.find(": nearest coast #189E9C, delta E "), std::string::npos) << text;
    EXPECT_EQ(text.find("--nearest"), std::string::npos) << text;
}

TEST_F(CheckMapTest, TheReportListsStrayColoursWithTheirFirstPositionsAndTheRepairs) {
    start();
    loadBitmap("strays.bmp", strayMap());
    std::string text, copied;
    bool selectable = false;
    driveDialog("Check Map", [&](HWND report) {
        const HWND edit = GetDlgItem(report, IDC_REPORT_TEXT);
        text = textOf(edit);
        // Read-only text in the focus, which the mouse or Shift with the arrows selects.
        selectable = (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) && GetFocus() == edit;
        // "Copy" (Alt+C) puts all of it on the clipboard.
        pressKey(report, 'C', true);
        if (OpenClipboard(report)) {
            if (const HANDLE block = GetClipboardData(CF_TEXT)) {
                if (const char* bytes = static_cast<const char*>(GlobalLock(block))) copied = bytes;
                GlobalUnlock(block);
            }
            CloseClipboard();
        }
        pressKey(report, VK_ESCAPE);
    });
    command(checkCommand);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].owner, mainWindow);
    EXPECT_TRUE(selectable);
    EXPECT_EQ(copied, text);
    EXPECT_EQ(text.rfind("strays.bmp: 60x60, allowed for the last edition (1800 tiles)\r\n", 0), 0u) << text;
    // Then what "Generate Map (later editions)" would place on it: the default options'.
    EXPECT_NE(text.find("\r\nFeatures convert would write (resources auto, start locations auto, goody huts auto, "
                        "rivers auto):\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\nColours that match no terrain (written as ocean):\r\n"
                        "  #010203        3 pixels, first at (10, 4)\r\n"
                        "  #FF0000        1 pixel, first at (44, 54)\r\n"),
              std::string::npos)
        << text;
    // The ocean right of the square's top-left tile (20, 20) and left of it, (18, 20).
    EXPECT_NE(text.find("\r\n  tile (18, 20), sampled at pixel (18, 20): sea or ocean beside land made coast, "
                        "0xDD -> 0xBB\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\n  tile (40, 20), sampled at pixel (40, 20): sea or ocean beside land made coast"),
              std::string::npos);
}

// Each tile concerned inverted on the view, at any zoom; the others as they were. The next
// load ends the marks.
TEST_F(CheckMapTest, TheTilesConcernedStayMarkedUntilTheNextLoad) {
    start();
    const Image map = strayMap();
    loadBitmap("strays.bmp", map);
    command(checkCommand);
    const auto colourOf = [&](int x, int y) { return ColourRef(map.pixels[size_t(y) * 60 + size_t(x)]); };
    for (const int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        if (zoom == 2) command(zoom2Command);
        pump();
        const Pixels view = capture(mapView);
        // Marked: the stray pixels' tiles (both pixels of each pair), the ocean beside the
        // square. Not marked: the stray pixel of an odd column, the square, far ocean.
        for (const auto& [x, y] : {std::pair{10, 4}, {11, 4}, {50, 4}, {2, 50}, {44, 54}, {18, 20}, {40, 38}, {20, 18}}) {
            EXPECT_EQ(view.at(x * zoom, y * zoom), inverted(colourOf(x, y))) << "(" << x << ", " << y << ")";
        }
        for (const auto& [x, y] : {std::pair{6, 8}, {7, 8}, {30, 30}, {20, 20}, {0, 0}, {16, 20}}) {
            EXPECT_EQ(view.at(x * zoom, y * zoom), colourOf(x, y)) << "(" << x << ", " << y << ")";
        }
    }
    loadBitmap("again.bmp", map);
    pump();
    const Pixels view = capture(mapView);
    EXPECT_EQ(view.at(10 * 2, 4 * 2), strayA);
    EXPECT_EQ(view.at(18 * 2, 20 * 2), ocean);
}

// A loaded scenario is checked as its export paints it: marsh is terrain, not a stray colour.
TEST_F(CheckMapTest, AScenarioIsCheckedAsItsOwnTerrain) {
    using namespace game_files;
    std::vector<TileRecord> records(128, record45(0x92));
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(0)).raw(laterWmap(16, 16, 26)).raw(laterTileSection(128, records));
    std::ofstream(folder() / "marsh.biq", std::ios::binary)
        .write(reinterpret_cast<const char*>(b.bytes().data()), std::streamsize(b.bytes().size()));
    start();
    loadThrough(32773, "marsh.biq");
    command(checkCommand);
    ASSERT_EQ(boxes().size(), 1u);
    const std::string& text = boxes()[0].editText;
    EXPECT_EQ(text.rfind("marsh.biq: 16x16, allowed for the last edition (128 tiles)\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("\r\n     marsh         #709080      128\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nEvery sampled colour matches a terrain colour.\r\n"), std::string::npos) << text;
    // Its own start locations, of which a file without a SLOC section has none.
    EXPECT_NE(text.find("\r\nNo start locations.\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Features convert would write"), std::string::npos) << text;
}

// The reference map's own start locations with their scores: 38 to 59.
TEST_F(CheckMapTest, AScenariosOwnStartLocationsAreListedWithTheirScores) {
    const fs::path sample = fs::path(hostPath(TILEWERK_SAMPLES_DIR)) / "custom-map-with-units.biq";
    if (!fs::exists(sample)) GTEST_SKIP() << "no samples at " << TILEWERK_SAMPLES_DIR;
    fs::copy_file(sample, folder() / "custom.biq");
    start();
    loadThrough(32773, "custom.biq");
    command(checkCommand);
    ASSERT_EQ(boxes().size(), 1u);
    const std::string& text = boxes()[0].editText;
    // README's start score, as the command line's check gives it for the file.
    EXPECT_NE(text.find("\r\n8 start locations, score 82 weakest, 144 strongest: 56 %, not fair"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\n  1 (60, 22) hills: score 132, food surplus +1 at size 3, river, "), std::string::npos) << text;
}

}  // namespace
