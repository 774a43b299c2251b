#pragma once
// Drives the real window in the test process: the real start-up, then the messages a
// user's actions send. Message boxes are closed by a hook that records them; the file
// chooser is replaced by one that hands over a path and records the dialog record.
#include <gtest/gtest.h>
#include <windows.h>
#include <commdlg.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "image/image.h"
#include "image/colour.h"

namespace gui_testing {

struct ShownBox {
    std::string caption;
    std::string text;  // of its last static control with text
    bool informationIcon;
    HWND owner;
    bool mainWindowVisible;  // whether the main window showed while the box was up
    std::string editText;    // of its edit control, if it has one (a report)
};

struct ChooserCall {
    OPENFILENAMEA record;           // as handed to the dialog
    std::vector<uint8_t> filter;    // the filter bytes up to and with the closing two zeros
    std::vector<uint8_t> pathBuffer;  // the whole path buffer as it was on the call
    std::string title;
    std::string initialFolder;  // lpstrInitialDir, empty for none
    std::string extension;      // lpstrDefExt, empty for none
};

// What a test does with one of the window's dialogs, once it is up and has the focus where
// the dialog put it: sets its controls, presses keys (pressKey). A dialog without one gets
// OK, as a message box does.
using DialogDriver = std::function<void(HWND dialog)>;

// Presses a key as the keyboard does: down and up at the control with the focus, through
// the dialog's own keyboard handling (Tab, Enter, Esc, arrows, Alt with a letter).
void pressKey(HWND dialog, WORD virtualKey, bool alt = false);
// The id of the dialog's control that has the focus (0 for none of its controls).
int focusedControl(HWND dialog);

// The pixels of a window's client area, as colour references.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<ColourRef> colours;
    ColourRef at(int x, int y) const { return colours[size_t(y) * size_t(width) + size_t(x)]; }
};
Pixels capture(HWND window);
// The map view's pixels under the map's scrollbars that show, and the square between them:
// there the bars, not the map, are seen.
struct ScrollBarCover {
    std::vector<RECT> bars;  // in the map view's client coordinates
    bool holds(int x, int y) const;
};
ScrollBarCover mapScrollBarCover();

// Paths handed in by CMake, usable whatever the working directory's drive is.
std::string hostPath(const std::string& path);
std::string paletteImagePath();
void copyPaletteInto(const std::filesystem::path& folder);
void writeBitmapFile(const std::filesystem::path& path, const Image& image);
std::vector<uint8_t> fileBytes(const std::filesystem::path& path);
// A window's text and its class name.
std::string textOf(HWND window);
std::string classOf(HWND window);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The real start-up in the scratch folder, with or without the palette image beside it.
    void start(bool withPalette = true, int showCommand = SW_SHOWNORMAL);
    // Handles every message waiting, as the message loop would.
    void pump();
    LRESULT command(WORD id, WORD code = 0);
    // The next chooser hands over this file of the scratch folder, or is cancelled.
    void chooseNext(const std::string& name);
    void cancelNext();
    // The next save dialog hands over this path (of the scratch folder, unless whole) and
    // type (1 the first of its filter's pairs), or is cancelled.
    void saveNext(const std::string& name, DWORD type = 1);
    void cancelNextSave();
    // The next dialog with this caption is driven so.
    void driveDialog(const std::string& caption, DialogDriver driver);
    // Writes a bitmap into the scratch folder and loads it with "Load Bitmap".
    void loadBitmap(const std::string& name, const Image& image);
    // A file of the scratch folder, and loading one through a menu command's chooser.
    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes);
    void loadThrough(WORD commandId, const std::string& name);
    bool isMarked(UINT commandId);  // after the menu opened

    const std::vector<ShownBox>& boxes() const;
    const std::vector<ChooserCall>& chooserCalls() const;
    const std::vector<ChooserCall>& saveCalls() const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path previousFolder_;
};

}  // namespace gui_testing
