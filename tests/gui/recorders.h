#pragma once
// What the box hook and the fake file chooser saw, for the tests to read.
#include <optional>
#include <string>
#include <vector>
#include "window_test_support.h"

namespace gui_testing {

struct Recorders {
    std::vector<ShownBox> boxes;
    std::vector<ChooserCall> chooserCalls;
    std::optional<std::string> nextChoice;  // none: the chooser is cancelled
};
Recorders& recorders();

// A thread hook that records each message box as it activates and presses its OK button.
void installBoxHook();
void removeBoxHook();

// Stands in for GetOpenFileNameA.
BOOL APIENTRY fakeOpenFileDialog(LPOPENFILENAMEA record);

}  // namespace gui_testing
