// The three loading commands: the record and filter handed to the file-open dialog, and
// the switch to the Standard preview once a file is chosen.
#include <algorithm>
#include <fstream>
#include "app/main_window.h"
#include "map/view_state.h"
#include "window_test_support.h"

using namespace gui_testing;

namespace {

std::vector<uint8_t> bytesOf(const char* text, size_t size) {
    return std::vector<uint8_t>(text, text + size);
}

class ChooserTest : public WindowTest {};

TEST_F(ChooserTest, EachLoaderOpensTheDialogWithItsRecordAndFilter) {
    const struct {
        WORD command;
        std::vector<uint8_t> filter;  // written out here, byte for byte, with both closing zeros
    } loaders[] = {
        // "Bitmap Files" first, so selected as it always was; PNG pictures beside.
        {32771, bytesOf("Bitmap Files (*.bmp)\0*.bmp\0PNG Files (*.png)\0*.png\0\0", 52)},
        {32773, bytesOf("Civ3 Scenario Files (*.bic)\0*.bic\0"
                        "Civ3 Scenario Files, all editions (*.bic;*.bix;*.biq)\0*.bic;*.bix;*.biq\0\0", 107)},
        {32775, bytesOf("Civ3 Savegame Files (*.sav)\0*.sav\0\0", 35)},
    };
    start();
    std::ofstream("chosen.bin") << "not a real file of any kind";
    for (const auto& loader : loaders) {
        SCOPED_TRACE(loader.command);
        for (int time = 0; time < 2; ++time) {
            // A chosen file switches to Standard before the loader runs, whatever it finds.
            command(32779);
            ASSERT_EQ(previewMode, previewCivBox);
            const size_t before = chooserCalls().size();
            chooseNext("chosen.bin");
            command(loader.command);
            ASSERT_EQ(chooserCalls().size(), before + 1);
            EXPECT_EQ(previewMode, previewStandard);

            const ChooserCall& call = chooserCalls().back();
            const OPENFILENAMEA& r = call.record;
            EXPECT_EQ(r.lStructSize, 76u);
            EXPECT_EQ(r.hwndOwner, mainWindow);
            EXPECT_EQ(r.hInstance, nullptr);
            EXPECT_EQ(call.filter, loader.filter);
            EXPECT_EQ(r.lpstrCustomFilter, nullptr);
            EXPECT_EQ(r.nMaxCustFilter, 0u);
            EXPECT_EQ(r.nFilterIndex, 0u);
            // The path buffer: 260 bytes, all zero every time, although the last call filled one.
            EXPECT_NE(r.lpstrFile, nullptr);
            EXPECT_EQ(r.nMaxFile, 260u);
            ASSERT_EQ(call.pathBuffer.size(), 260u);
            EXPECT_TRUE(std::all_of(call.pathBuffer.begin(), call.pathBuffer.end(), [](uint8_t b) { return b == 0; }));
            EXPECT_EQ(r.lpstrFileTitle, nullptr);
            EXPECT_EQ(r.nMaxFileTitle, 0u);
            EXPECT_EQ(r.lpstrInitialDir, nullptr);
            EXPECT_EQ(call.title, "Open");
            EXPECT_EQ(r.Flags, 0x1800u);
            EXPECT_EQ(r.nFileOffset, 0);
            EXPECT_EQ(r.nFileExtension, 0);
            EXPECT_EQ(r.lpstrDefExt, nullptr);
            EXPECT_EQ(r.lCustData, 0);
            EXPECT_EQ(r.lpfnHook, nullptr);
            EXPECT_EQ(r.lpTemplateName, nullptr);
        }
    }
}

}  // namespace
