#pragma once
// What the box hook and the fake file chooser saw, for the tests to read.
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "window_test_support.h"

namespace gui_testing {

struct Recorders {
    std::vector<ShownBox> boxes;
    std::vector<ChooserCall> chooserCalls;
    std::optional<std::string> nextChoice;  // none: the chooser is cancelled
    std::vector<ChooserCall> saveCalls;
    std::optional<std::pair<std::string, DWORD>> nextSave;  // none: the save dialog is cancelled
    std::map<std::string, std::deque<DialogDriver>> drivers;  // by caption
    std::set<HWND> dialogsSeen;  // each dialog is recorded and driven once, not at each activation
};
Recorders& recorders();

// A thread hook that records each message box as it activates and presses its OK button.
void installBoxHook();
void removeBoxHook();

// Stand in for GetOpenFileNameA and GetSaveFileNameA.
BOOL APIENTRY fakeOpenFileDialog(LPOPENFILENAMEA record);
BOOL APIENTRY fakeSaveFileDialog(LPOPENFILENAMEA record);

}  // namespace gui_testing
