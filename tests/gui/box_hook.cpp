#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include "app/main_window.h"
#include "recorders.h"

namespace gui_testing {

namespace {

HHOOK boxHook = nullptr;

// The box's icon and message are static controls: one shows an icon, the other the text.
// A report's text is in an edit control.
BOOL CALLBACK readControl(HWND control, LPARAM into) {
    ShownBox& box = *reinterpret_cast<ShownBox*>(into);
    if (classOf(control) == "Edit") {
        box.editText = textOf(control);
        return TRUE;
    }
    if (classOf(control) != "Static") return TRUE;
    if ((GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        const HICON shown = reinterpret_cast<HICON>(SendMessageA(control, STM_GETICON, 0, 0));
        box.informationIcon = shown && shown == LoadIconA(nullptr, IDI_INFORMATION);
    } else if (!textOf(control).empty()) {
        box.text = textOf(control);
    }
    return TRUE;
}

// Drivers wait for their dialog's loop: a timer of the thread, whose message that loop
// dispatches once the dialog is up with its focus set.
std::map<UINT_PTR, std::pair<HWND, DialogDriver>>& scheduled() {
    static std::map<UINT_PTR, std::pair<HWND, DialogDriver>> all;
    return all;
}

// A driver that left its dialog open would leave the test waiting for ever: after a while
// the dialog is cancelled, and the test fails.
std::map<UINT_PTR, HWND>& watched() {
    static std::map<UINT_PTR, HWND> all;
    return all;
}

void CALLBACK cancelLeftOpen(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const auto found = watched().find(timer);
    if (found == watched().end()) return;
    const HWND dialog = found->second;
    watched().erase(found);
    if (!IsWindow(dialog) || !IsWindowVisible(dialog)) return;
    ADD_FAILURE() << "the dialog \"" << textOf(dialog) << "\" was left open by its driver";
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

void CALLBACK runScheduledDriver(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const auto found = scheduled().find(timer);
    if (found == scheduled().end()) return;
    const auto [dialog, driver] = found->second;
    scheduled().erase(found);
    if (!IsWindow(dialog)) return;
    driver(dialog);
    if (IsWindow(dialog)) watched()[SetTimer(nullptr, 0, 5000, cancelLeftOpen)] = dialog;
}

LRESULT CALLBACK onWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_DESTROYWND) recorders().dialogsSeen.erase(reinterpret_cast<HWND>(wParam));
    if (code == HCBT_ACTIVATE) {
        const HWND dialog = reinterpret_cast<HWND>(wParam);
        // A dialog comes back to the front when one it opened closes: it is handled once.
        if (classOf(dialog) == "#32770" && recorders().dialogsSeen.insert(dialog).second) {
            ShownBox box{textOf(dialog), "", false, GetWindow(dialog, GW_OWNER),
                         mainWindow && IsWindowVisible(mainWindow) != FALSE, ""};
            EnumChildWindows(dialog, readControl, reinterpret_cast<LPARAM>(&box));
            recorders().boxes.push_back(box);
            auto& waiting = recorders().drivers[box.caption];
            if (waiting.empty()) {
                PostMessageA(dialog, WM_COMMAND, IDOK, 0);
            } else {
                scheduled()[SetTimer(nullptr, 0, 1, runScheduledDriver)] = {dialog, waiting.front()};
                waiting.pop_front();
            }
        }
    }
    return CallNextHookEx(boxHook, code, wParam, lParam);
}

void recordCall(std::vector<ChooserCall>& calls, LPOPENFILENAMEA record) {
    ChooserCall call{*record, {}, {}, record->lpstrTitle ? record->lpstrTitle : "",
                     record->lpstrInitialDir ? record->lpstrInitialDir : "",
                     record->lpstrDefExt ? record->lpstrDefExt : ""};
    // Up to the two zero bytes that end the filter list (bounded, in case there are none).
    for (const char* p = record->lpstrFilter; p && call.filter.size() < 512; ++p) {
        call.filter.push_back(uint8_t(*p));
        const size_t n = call.filter.size();
        if (n >= 2 && call.filter[n - 1] == 0 && call.filter[n - 2] == 0) break;
    }
    if (record->lpstrFile) call.pathBuffer.assign(record->lpstrFile, record->lpstrFile + record->nMaxFile);
    calls.push_back(call);
}

BOOL handOver(LPOPENFILENAMEA record, const std::optional<std::string>& choice) {
    if (!choice || choice->size() >= record->nMaxFile) return FALSE;
    std::memcpy(record->lpstrFile, choice->c_str(), choice->size() + 1);
    return TRUE;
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
    for (const auto& [timer, pending] : scheduled()) KillTimer(nullptr, timer);
    scheduled().clear();
    for (const auto& [timer, dialog] : watched()) KillTimer(nullptr, timer);
    watched().clear();
}

BOOL APIENTRY fakeOpenFileDialog(LPOPENFILENAMEA record) {
    recordCall(recorders().chooserCalls, record);
    const std::optional<std::string> choice = recorders().nextChoice;
    recorders().nextChoice.reset();
    return handOver(record, choice);
}

BOOL APIENTRY fakeSaveFileDialog(LPOPENFILENAMEA record) {
    recordCall(recorders().saveCalls, record);
    const std::optional<std::pair<std::string, DWORD>> choice = recorders().nextSave;
    recorders().nextSave.reset();
    if (!choice) return FALSE;
    record->nFilterIndex = choice->second;
    return handOver(record, choice->first);
}

void pressKey(HWND dialog, WORD virtualKey, bool alt) {
    const HWND target = GetFocus() ? GetFocus() : dialog;
    if (alt) {
        // Alt with a letter: the system key and its character, as the keyboard sends them.
        PostMessageA(target, WM_SYSKEYDOWN, virtualKey, LPARAM(1) | (LPARAM(1) << 29));
        PostMessageA(target, WM_SYSCHAR, WPARAM(std::tolower(virtualKey)), LPARAM(1) | (LPARAM(1) << 29));
        PostMessageA(target, WM_SYSKEYUP, virtualKey, LPARAM(1) | (LPARAM(1) << 29) | (LPARAM(3) << 30));
    } else {
        PostMessageA(target, WM_KEYDOWN, virtualKey, 1);
        if (virtualKey >= 'A' && virtualKey <= 'Z') PostMessageA(target, WM_CHAR, virtualKey, 1);
        PostMessageA(target, WM_KEYUP, virtualKey, LPARAM(1) | (LPARAM(3) << 30));
    }
    // The dialog's loop, as DialogBox runs it, until the keys are handled; a dialog that
    // another dialog opened from here runs its own.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(int(message.wParam));
            return;
        }
        if (IsWindow(dialog) && IsDialogMessageA(dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

int focusedControl(HWND dialog) {
    const HWND focus = GetFocus();
    return focus && IsChild(dialog, focus) ? GetDlgCtrlID(focus) : 0;
}

}  // namespace gui_testing
