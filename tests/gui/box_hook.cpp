#include <cstring>
#include "app/main_window.h"
#include "recorders.h"

namespace gui_testing {

namespace {

HHOOK boxHook = nullptr;

// The box's icon and message are static controls: one shows an icon, the other the text.
BOOL CALLBACK readControl(HWND control, LPARAM into) {
    ShownBox& box = *reinterpret_cast<ShownBox*>(into);
    if (classOf(control) != "Static") return TRUE;
    if ((GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        const HICON shown = reinterpret_cast<HICON>(SendMessageA(control, STM_GETICON, 0, 0));
        box.informationIcon = shown && shown == LoadIconA(nullptr, IDI_INFORMATION);
    } else if (!textOf(control).empty()) {
        box.text = textOf(control);
    }
    return TRUE;
}

LRESULT CALLBACK onWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const HWND dialog = reinterpret_cast<HWND>(wParam);
        if (classOf(dialog) == "#32770") {
            ShownBox box{textOf(dialog), "", false, GetWindow(dialog, GW_OWNER),
                         mainWindow && IsWindowVisible(mainWindow) != FALSE};
            EnumChildWindows(dialog, readControl, reinterpret_cast<LPARAM>(&box));
            recorders().boxes.push_back(box);
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(boxHook, code, wParam, lParam);
}

}  // namespace

Recorders& recorders() {
    static Recorders all;
    return all;
}

void installBoxHook() {
    if (!boxHook) boxHook = SetWindowsHookExA(WH_CBT, onWindowEvent, nullptr, GetCurrentThreadId());
}

void removeBoxHook() {
    if (boxHook) UnhookWindowsHookEx(boxHook);
    boxHook = nullptr;
}

BOOL APIENTRY fakeOpenFileDialog(LPOPENFILENAMEA record) {
    ChooserCall call{*record, {}, {}, record->lpstrTitle ? record->lpstrTitle : ""};
    // Up to the two zero bytes that end the filter list (bounded, in case there are none).
    for (const char* p = record->lpstrFilter; p && call.filter.size() < 512; ++p) {
        call.filter.push_back(uint8_t(*p));
        const size_t n = call.filter.size();
        if (n >= 2 && call.filter[n - 1] == 0 && call.filter[n - 2] == 0) break;
    }
    if (record->lpstrFile) call.pathBuffer.assign(record->lpstrFile, record->lpstrFile + record->nMaxFile);
    recorders().chooserCalls.push_back(call);
    const std::optional<std::string> choice = recorders().nextChoice;
    recorders().nextChoice.reset();
    if (!choice || choice->size() >= record->nMaxFile) return FALSE;
    std::memcpy(record->lpstrFile, choice->c_str(), choice->size() + 1);
    return TRUE;
}

}  // namespace gui_testing
