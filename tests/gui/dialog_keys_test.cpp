// The new dialogs with the keyboard alone: Tab walks the controls that can be changed, in
// order, and round; Alt with an underlined letter goes to its field; Enter presses the default
// button (or the one with the focus); Esc cancels.
#include <fstream>
#include "resource.h"
#include "window_test_support.h"

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {

constexpr WORD generateAsCommand = IDM_GENERATE_MAP_AS, checkCommand = IDM_CHECK_MAP;

class DialogKeysTest : public WindowTest {
protected:
    void loadMap() {
        start();
        loadBitmap("map.bmp", Image{60, 60, std::vector<uint32_t>(3600, 0x524100)});
    }
    // The controls the focus visits from where the dialog put it, pressing Tab each time.
    std::vector<int> tabWalk(HWND dialog, int steps) {
        std::vector<int> walk{focusedControl(dialog)};
        for (int i = 0; i < steps; ++i) {
            pressKey(dialog, VK_TAB);
            walk.push_back(focusedControl(dialog));
        }
        return walk;
    }
};

// Every field is visited but the count of starts, greyed unless "This many" is chosen; the
// walk ends where it began.
TEST_F(DialogKeysTest, TheOptionsDialogWithTabAltEnterAndEsc) {
    loadMap();
    std::vector<int> walk;
    int afterAltS = 0, afterAltW = 0, afterAltH = 0;
    saveNext("keys.biq");
    driveDialog("Scenario Options", [&](HWND dialog) {
        walk = tabWalk(dialog, 16);
        pressKey(dialog, 'H', true);
        afterAltH = focusedControl(dialog);
        pressKey(dialog, 'S', true);
        afterAltS = focusedControl(dialog);
        pressKey(dialog, 'W', true);
        afterAltW = focusedControl(dialog);
        pressKey(dialog, VK_ESCAPE);
    });
    command(generateAsCommand);
    EXPECT_EQ(walk, (std::vector<int>{IDC_WORLD_SIZE, IDC_WRAP, IDC_POLAR_ICE, IDC_SEED, IDC_TERRAIN_ONLY, IDC_MATCH_NEAREST,
                                      IDC_FEATURES,
                                      IDC_BROWSE_FEATURES, IDC_MOVE_MISPLACED, IDC_RESOURCES, IDC_STARTS, IDC_HUTS,
                                      IDC_RIVERS, IDC_SYMMETRY, IDOK, IDCANCEL, IDC_WORLD_SIZE}));
    EXPECT_EQ(afterAltH, IDC_HUTS);
    EXPECT_EQ(afterAltS, IDC_SEED);
    EXPECT_EQ(afterAltW, IDC_WORLD_SIZE);
    EXPECT_FALSE(fs::exists(folder() / "keys.biq"));  // Esc cancelled

    // Enter where the focus is in a field accepts the options as offered.
    saveNext("keys.biq");
    driveDialog("Scenario Options", [](HWND dialog) {
        pressKey(dialog, 'S', true);
        pressKey(dialog, VK_RETURN);
    });
    command(generateAsCommand);
    EXPECT_TRUE(fs::exists(folder() / "keys.biq"));
}

// The summary: OK first, then "Details", then its text to scroll; Enter on "Details" opens the report, whose text has
// the focus and whose "Copy" and "Close" Tab reaches; Esc closes the report, Enter too.
TEST_F(DialogKeysTest, TheSummaryAndTheReportWithTheKeyboard) {
    loadMap();
    std::vector<int> summaryWalk, reportWalk;
    saveNext("summary.biq");
    driveDialog("Scenario Written", [&](HWND summary) {
        summaryWalk = tabWalk(summary, 3);
        pressKey(summary, VK_TAB);  // to "Details"
        pressKey(summary, VK_RETURN);
        pressKey(summary, VK_RETURN);  // back in the summary, whose focus is on "Details" again: the report once more
        pressKey(summary, VK_ESCAPE);
    });
    driveDialog("Details", [&](HWND report) {
        reportWalk = tabWalk(report, 3);
        pressKey(report, VK_ESCAPE);
    });
    driveDialog("Details", [](HWND report) { pressKey(report, VK_RETURN); });
    command(generateAsCommand);
    EXPECT_EQ(summaryWalk, (std::vector<int>{IDOK, IDC_DETAILS, IDC_SUMMARY_TEXT, IDOK}));
    EXPECT_EQ(reportWalk, (std::vector<int>{IDC_REPORT_TEXT, IDC_COPY_REPORT, IDOK, IDC_REPORT_TEXT}));
    int reports = 0;
    for (const ShownBox& box : boxes()) reports += box.caption == "Details";
    EXPECT_EQ(reports, 2);
}

TEST_F(DialogKeysTest, CheckMapsReportClosesWithEnterOrEsc) {
    loadMap();
    for (const WORD key : {VK_RETURN, VK_ESCAPE}) {
        bool closed = false;
        driveDialog("Check Map", [&](HWND report) {
            pressKey(report, key);
            closed = !IsWindowVisible(report);
        });
        command(checkCommand);
        EXPECT_TRUE(closed) << key;
    }
}

}  // namespace
