// The menu's check marks follow the preview and the zoom, as the menu opens.
#include "window_test_support.h"

using namespace gui_testing;

namespace {

constexpr UINT standard = 32777, globe = 32778, civBox = 32779, x1 = 32781, x2 = 32782, x4 = 32783;

class MenuMarksTest : public WindowTest {};

TEST_F(MenuMarksTest, MarksFollowEachPreviewAndZoomCommand) {
    const struct {
        UINT command;  // 0: as started
        UINT preview;  // the one preview then marked
        UINT zoom;     // the one zoom then marked
    } steps[] = {
        {0, standard, x1},     {x2, standard, x2}, {civBox, civBox, x2}, {x4, civBox, x4}, {globe, globe, x4},
        {x1, globe, x1},       {standard, standard, x1}, {x4, standard, x4}, {civBox, civBox, x4},
    };
    start();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        if (step.command) command(WORD(step.command));
        for (UINT preview : {standard, globe, civBox}) EXPECT_EQ(isMarked(preview), preview == step.preview) << preview;
        for (UINT zoom : {x1, x2, x4}) EXPECT_EQ(isMarked(zoom), zoom == step.zoom) << zoom;
    }
}

}  // namespace
