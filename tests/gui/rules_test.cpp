// The size, click, release and key rules, and the static controls' background.
#include <sstream>
#include "app/input.h"
#include "app/main_window.h"
#include "app/window_proc.h"
#include "map/view_state.h"
#include "preview/globe.h"
#include "preview/labels.h"
#include "window_test_support.h"

using namespace gui_testing;

namespace {

std::vector<std::string>& labelCalls() {
    static std::vector<std::string> calls;
    return calls;
}

void recordUnits(int32_t x, int32_t y) {
    labelCalls().push_back("units " + std::to_string(x) + " " + std::to_string(y));
}

void recordCity(int32_t x, int32_t y) {
    labelCalls().push_back("city " + std::to_string(x) + " " + std::to_string(y));
}

LPARAM point(int x, int y) {
    return MAKELPARAM(uint16_t(int16_t(x)), uint16_t(int16_t(y)));
}

// Whether the main window would get a paint message now (after a pump, only a new request
// gives one).
bool paintIsWaiting() {
    MSG message;
    return PeekMessageA(&message, mainWindow, WM_PAINT, WM_PAINT, PM_NOREMOVE) != FALSE;
}

RECT mapViewPlace() {
    RECT r{};
    GetWindowRect(mapView, &r);
    MapWindowPoints(HWND_DESKTOP, mainWindow, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class RulesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        labelCalls().clear();
        unitLabeller = recordUnits;
        cityLabeller = recordCity;
    }
    void tick(HWND box, bool ticked) { SendMessageA(box, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0); }
};

TEST_F(RulesTest, SizeRuleGivesTheViewTheClientRightOfThePanel) {
    const struct {
        int width, height, viewWidth;
    } sizes[] = {{525, 325, 325}, {700, 90, 500}, {201, 7, 1}, {200, 100, 200}, {150, 120, 150}, {0, 0, 0},
                 {40000, 60, 39800}};  // the width is unsigned; windows themselves stop at 32767
    start();
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        EXPECT_EQ(SendMessageA(mainWindow, WM_SIZE, SIZE_RESTORED, MAKELPARAM(s.width, s.height)), 0);
        EXPECT_EQ(viewWidth, s.viewWidth);
        EXPECT_EQ(viewHeight, s.height);
        const RECT at = mapViewPlace();
        EXPECT_EQ(at.left, 200);
        EXPECT_EQ(at.top, 0);
        EXPECT_EQ(at.right - at.left, std::min(s.viewWidth, 32767));
        EXPECT_EQ(at.bottom - at.top, s.height);
    }
    // And as the window itself sends it, when it is made narrower than the panel.
    MoveWindow(mainWindow, 200, 200, 170, 300, TRUE);
    pump();
    RECT client{};
    GetClientRect(mainWindow, &client);
    ASSERT_LT(client.right, 200);
    EXPECT_EQ(viewWidth, client.right);
    EXPECT_EQ(viewHeight, client.bottom);
    EXPECT_EQ(mapViewPlace().left, 200);  // outside the client area
}

TEST_F(RulesTest, ClickMapsTheClientPointToTheMapAtTheZoom) {
    const struct {
        WORD zoomCommand;
        WPARAM buttons;
        int x, y;
        const char* position;  // nullptr: no label asked for
    } clicks[] = {
        {32782, MK_LBUTTON, 199, 50, "0 25"},
        {32782, MK_LBUTTON, 190, 50, "-5 25"},
        {32781, MK_LBUTTON, 250, 30, "50 30"},
        {32783, MK_LBUTTON, 207, 13, "1 3"},
        {32783, MK_LBUTTON, 193, -7, "-1 -1"},  // truncated toward zero
        {32781, MK_LBUTTON, -10, -20, "-210 -20"},  // signed 16-bit coordinates
        {32782, MK_LBUTTON | MK_SHIFT, 250, 30, nullptr},
        {32782, MK_LBUTTON | MK_CONTROL, 250, 30, nullptr},
        {32782, MK_LBUTTON | MK_RBUTTON, 250, 30, nullptr},
        {32782, MK_LBUTTON | MK_MBUTTON, 250, 30, nullptr},
    };
    start();
    tick(showUnitsBox, true);
    tick(showCitiesBox, true);
    for (const auto& c : clicks) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + " buttons " + std::to_string(c.buttons));
        command(c.zoomCommand);
        labelCalls().clear();
        EXPECT_EQ(SendMessageA(mainWindow, WM_LBUTTONDOWN, c.buttons, point(c.x, c.y)), 0);
        std::vector<std::string> want;
        if (c.position) want = {std::string("units ") + c.position, std::string("city ") + c.position};
        EXPECT_EQ(labelCalls(), want);
    }
}

TEST_F(RulesTest, ClickLabelsAsFarAsTheBoxesAreTicked) {
    const struct {
        bool units, cities;
        std::vector<std::string> calls;
    } cases[] = {
        {false, false, {}},
        {true, false, {"units 10 20"}},
        {false, true, {"city 10 20"}},
        {true, true, {"units 10 20", "city 10 20"}},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + std::to_string(c.cities));
        tick(showUnitsBox, c.units);
        tick(showCitiesBox, c.cities);
        labelCalls().clear();
        SendMessageA(mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, point(210, 20));
        EXPECT_EQ(labelCalls(), c.calls);
    }
}

// After the selector or a box was used the keys are theirs; a press on the map view gives
// them back to the main window, which turns the globe and quits on Esc. A press beside the
// map view, on the panel, leaves the focus where it is.
TEST_F(RulesTest, APressOnTheMapViewGivesTheKeysBackToTheMainWindow) {
    const struct {
        WPARAM buttons;
        int x, y;
        bool toMainWindow;
    } presses[] = {
        {MK_LBUTTON, 250, 30, true},
        {MK_LBUTTON | MK_SHIFT, 250, 30, true},
        {MK_LBUTTON, 200, 0, true},
        {MK_LBUTTON, 100, 30, false},
        {MK_LBUTTON, 199, 30, false},
    };
    start();
    for (const auto& p : presses) {
        for (HWND control : {playerSelector, showUnitsBox}) {
            SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y) + " from " + classOf(control));
            SetFocus(control);
            ASSERT_EQ(GetFocus(), control);
            SendMessageA(mainWindow, WM_LBUTTONDOWN, p.buttons, point(p.x, p.y));
            EXPECT_EQ(GetFocus(), p.toMainWindow ? mainWindow : control);
        }
    }
}

TEST_F(RulesTest, ReleaseRepaintsOnlyWhenALabelWasDrawn) {
    start();
    for (int shown : {1, 0}) {
        SCOPED_TRACE(shown);
        pump();
        ASSERT_FALSE(paintIsWaiting());
        labelShown = shown;
        EXPECT_EQ(SendMessageA(mainWindow, WM_LBUTTONUP, 0, point(250, 30)), 0);
        EXPECT_EQ(labelShown, 0);
        EXPECT_EQ(paintIsWaiting(), shown == 1);
    }
}

TEST_F(RulesTest, ArrowsTurnTheGlobeAndRepaintOtherKeysDoNothing) {
    const struct {
        WPARAM key;
        float angleAfter;
        bool repaint;
    } keys[] = {
        {VK_LEFT, 1.0f, true},  {VK_LEFT, 2.0f, true}, {VK_RIGHT, 1.0f, true}, {VK_UP, 1.0f, false},
        {VK_TAB, 1.0f, false},  {'A', 1.0f, false},
    };
    start();
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        pump();
        EXPECT_EQ(SendMessageA(mainWindow, WM_KEYDOWN, k.key, 1), 0);
        EXPECT_EQ(globeAngle, k.angleAfter);
        EXPECT_EQ(paintIsWaiting(), k.repaint);
    }
    // The sum is formed in double precision: a float one step short of 2^24 reaches it
    // with "+ 1" only when the sum is rounded once.
    globeAngle = 16777215.0f;
    SendMessageA(mainWindow, WM_KEYDOWN, VK_LEFT, 1);
    EXPECT_EQ(globeAngle, 16777216.0f);
    EXPECT_TRUE(IsWindow(mainWindow));
}

// The overlays end with a repaint request; that shows whether the notification reached them.
TEST_F(RulesTest, PanelNotificationsRefreshTheOverlaysOnlyWithTheirCode) {
    const struct {
        WORD id, code;
        bool refreshes;
    } notes[] = {
        {1, CBN_SELCHANGE, true}, {1, CBN_DROPDOWN, false}, {1, CBN_SETFOCUS, false},
        {3, BN_CLICKED, true},    {3, BN_SETFOCUS, false},  {4, BN_CLICKED, true},   {4, BN_DOUBLECLICKED, false},
    };
    start();
    for (const auto& n : notes) {
        SCOPED_TRACE(std::to_string(n.id) + " code " + std::to_string(n.code));
        pump();
        EXPECT_EQ(SendMessageA(mainWindow, WM_COMMAND, MAKEWPARAM(n.id, n.code), 0), 0);
        EXPECT_EQ(paintIsWaiting(), n.refreshes);
    }
    // A user's click on a box: it ticks itself and tells the main window.
    pump();
    SendMessageA(showCitiesBox, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(showCitiesBox, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(paintIsWaiting());
}

TEST_F(RulesTest, StaticControlsGetTheWhiteBrush) {
    start();
    const HDC dc = GetDC(mapView);
    const LRESULT brush = SendMessageA(mainWindow, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                       reinterpret_cast<LPARAM>(mapView));
    ReleaseDC(mapView, dc);
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(whiteBrush));
    LOGBRUSH made{};
    ASSERT_EQ(GetObjectA(whiteBrush, sizeof made, &made), int(sizeof made));
    EXPECT_EQ(made.lbStyle, UINT(BS_SOLID));
    EXPECT_EQ(made.lbColor, 0x00FFFFFFu);
}

}  // namespace
