// "Check Map": the check of the map on show in a report whose text can be selected, and the
// tiles concerned (stray colours, repairs) marked on the flat view until the next load.
#include <fstream>
#include "app/main_window.h"
#include "gamefiles/game_file_builder.h"
#include "gamefiles/later_edition_builder.h"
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
    EXPECT_NE(text.find("\r\n8 start locations, score 38 weakest, 59 strongest: 64 %, not fair"), std::string::npos)
        << text;
}

}  // namespace
