// The Windows side of the platform seam, on the real panel and map view.
#include "app/main_window.h"
#include "platform/platform.h"
#include "window_test_support.h"

using namespace gui_testing;

namespace {

class PlatformTest : public WindowTest {};

// PM_NOREMOVE only looks, so the paint stays pending and asking has no effect on a later answer.
bool paintIsWaiting() {
    MSG message;
    return PeekMessageA(&message, mainWindow, WM_PAINT, WM_PAINT, PM_NOREMOVE) != FALSE;
}

TEST_F(PlatformTest, SelectorGetsItemsAndGivesTheChosenText) {
    start();
    EXPECT_EQ(platform::selectedPlayerText(), "");
    const std::string longText(300, '7');
    for (const std::string& item : {std::string("1"), std::string("12"), longText}) platform::addPlayerItem(item);
    ASSERT_EQ(SendMessageA(playerSelector, CB_GETCOUNT, 0, 0), 3);
    // CB_SETCURSEL sends the parent no CBN_SELCHANGE, so the text has to be right without the main
    // window hearing of the choice.
    SendMessageA(playerSelector, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(platform::selectedPlayerText(), "12");
    SendMessageA(playerSelector, CB_SETCURSEL, 2, 0);
    // A long item is cut, not refused: of its 300 characters the first 255 come back.
    EXPECT_EQ(platform::selectedPlayerText(), longText.substr(0, 255));
}

TEST_F(PlatformTest, TickStatesAreTheBoxesOwn) {
    start();
    // The two mixed pairs matter most: with units ticked and cities not, a getter that read the
    // other box would give the wrong answer.
    for (const auto& [units, cities] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SendMessageA(showUnitsBox, BM_SETCHECK, units ? BST_CHECKED : BST_UNCHECKED, 0);
        SendMessageA(showCitiesBox, BM_SETCHECK, cities ? BST_CHECKED : BST_UNCHECKED, 0);
        EXPECT_EQ(platform::isShowUnitsTicked(), units);
        EXPECT_EQ(platform::isShowCitiesTicked(), cities);
    }
}

TEST_F(PlatformTest, LabelTextIsDrawnIntoTheMapViewInsideItsRectangle) {
    start();
    platform::drawLabelText({40, 30, 140, 46}, "Warrior");
    // Captured straight after drawing, with no pump between, since a repaint of the view could
    // wipe the text.
    const Pixels view = capture(mapView);
    int inside = 0, outside = 0;
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            if (view.at(x, y) == whiteColour) continue;
            (x >= 40 && x < 140 && y >= 30 && y < 46 ? inside : outside) += 1;
        }
    }
    // The limit is low because the number of pixels hangs on the font; it only proves that text
    // was drawn. Outside the rectangle, x 40 to 139 and y 30 to 45, not one pixel may change.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

// The request is an internal paint alone: one paint message, with nothing invalidated or
// to be erased, in the main window or its children; two requests give one paint.
TEST_F(PlatformTest, RepaintRequestInvalidatesAndErasesNothing) {
    start();
    // Uses up the paints left from the start, so that those counted below come from the requests
    // alone.
    pump();
    for (HWND window : {mainWindow, mapView, playerSelector}) ASSERT_FALSE(GetUpdateRect(window, nullptr, FALSE));
    platform::requestRepaint();
    platform::requestRepaint();
    for (HWND window : {mainWindow, mapView, playerSelector}) {
        SCOPED_TRACE(classOf(window));
        EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
    }
    int paints = 0;
    MSG message;
    // Pumped by hand so that each message can be looked at before it is dispatched; the null
    // window takes in the children too.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        EXPECT_NE(message.message, UINT(WM_ERASEBKGND));
        if (message.message == WM_PAINT && message.hwnd == mainWindow) ++paints;
        DispatchMessageA(&message);
    }
    EXPECT_EQ(paints, 1);
}

TEST_F(PlatformTest, RepaintRequestAndInformationBox) {
    start();
    // Without this check a paint left over from the start could pass for the requested one.
    ASSERT_FALSE(paintIsWaiting());
    platform::requestRepaint();
    EXPECT_TRUE(paintIsWaiting());
    platform::showInformation(mainWindow, "Two\nlines", "Caption");
    platform::showInformation(noOwner, "Alone", "Other");
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, "Two\nlines");
    EXPECT_EQ(boxes()[0].caption, "Caption");
    EXPECT_EQ(boxes()[0].owner, mainWindow);
    EXPECT_TRUE(boxes()[0].informationIcon);
    // A box shown with noOwner reaches Windows with a null owner.
    EXPECT_EQ(boxes()[1].owner, nullptr);
    EXPECT_EQ(boxes()[1].caption, "Other");
}

}  // namespace
