// Drives a running Tilewerk.exe from outside, as a user would, for the package's acceptance
// run (tools/accept-window.sh): it chooses menu items, fills in and confirms the system's
// file dialogs and the program's own dialogs through their controls, reads what they show,
// and drops files on the window. It is a program of its own, in a process of its own, so
// that what it drives is the very exe of the package; it is not in the package.
//
// Usage: tilewerk_window_driver.exe STEP [STEP...], the steps done in order:
//   menu ITEM                 chooses ITEM (its text without the '&') in the window's menu
//   offered TITLE             prints the name that the file dialog TITLE offers
//   file-dialog TITLE NAME    types NAME into the name field of the file dialog TITLE ("-"
//                             keeps the name offered), presses Enter there, and waits until
//                             the dialog has closed
//   read CAPTION              prints what the dialog CAPTION shows, control by control
//   press CAPTION BUTTON      clicks the button BUTTON (its text without the '&'), or, for
//                             "Enter", presses Enter in the control that has the focus
//   close CAPTION BUTTON      press, then waits until that dialog has closed
//   players                   prints the items of the window's player selector, one a line,
//                             once it holds any
//   drop PATH                 drops the file PATH on the window, as Explorer does
// Every wait polls, up to a time limit; a step that fails says which step, what it waited
// for and which of the program's windows were on show, and the driver ends with code 1.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shlobj.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "resource.h"

namespace {

constexpr DWORD pollInterval = 50;   // milliseconds between two looks
constexpr DWORD waitLimit = 30000;   // the longest wait of one step
constexpr UINT messageLimit = 5000;  // the longest a sent message may take

std::string currentStep;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "window-driver: %s: %s\n", currentStep.c_str(), what.c_str());
    std::exit(1);
}

// Until the condition holds, looking again after each interval; false once the limit passed.
template <class Condition>
bool waitFor(Condition holds) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (holds()) return true;
        if (GetTickCount() - start > waitLimit) return false;
        Sleep(pollInterval);
    }
}

// A message to another process's window, which its thread answers between two messages of
// its own; failed where it does not answer in time. The texts travel as UTF-16: Wine 8 cuts
// short the ANSI text of a list item that another process asks for.
LRESULT sendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, messageLimit, &result)) {
        fail("the window did not answer message " + std::to_string(message));
    }
    return LRESULT(result);
}

// In the system's single-byte code page, as the program's own texts are.
std::string narrowed(const std::wstring& text) {
    if (text.empty()) return "";
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

// The text a message of the length and get kinds reads (a window's, a list item's).
std::string textBy(HWND window, UINT lengthMessage, UINT getMessage, WPARAM item, bool itemFirst) {
    const LRESULT length = sendTo(window, lengthMessage, itemFirst ? item : 0, 0);
    if (length < 0) return "";
    std::wstring text(size_t(length) + 1, L'\0');
    const WPARAM wParam = itemFirst ? item : WPARAM(text.size());
    const LRESULT got = sendTo(window, getMessage, wParam, reinterpret_cast<LPARAM>(text.data()));
    text.resize(got < 0 ? 0 : std::min(size_t(got), size_t(length)));
    return narrowed(text);
}

std::string textOf(HWND window) {
    return textBy(window, WM_GETTEXTLENGTH, WM_GETTEXT, 0, false);
}

std::string itemOf(HWND comboBox, LRESULT item) {
    return textBy(comboBox, CB_GETLBTEXTLEN, CB_GETLBTEXT, WPARAM(item), true);
}

std::string classOf(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// A label as it reads: "&&" is an ampersand, a single '&' marks the underlined letter.
std::string withoutMnemonics(const std::string& label) {
    std::string text;
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size()) ++i;
        text += label[i];
    }
    return text;
}

// Lines end in LF here, as in the reports of the native tool the run compares with.
std::string withUnixLineEnds(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c != '\r') out += c;
    }
    return out;
}

// ---- The program and its windows ----

struct Program {
    HWND window = nullptr;  // the main window, "Map"
    DWORD process = 0;
    DWORD thread = 0;
};

Program program;

BOOL CALLBACK addIfShown(HWND window, LPARAM into) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == program.process && IsWindowVisible(window)) {
        reinterpret_cast<std::vector<HWND>*>(into)->push_back(window);
    }
    return TRUE;
}

// The program's top-level windows on show: the main window, and the dialogs and boxes open.
std::vector<HWND> shownWindows() {
    std::vector<HWND> windows;
    EnumWindows(addIfShown, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string describeShownWindows();

HWND shownDialog(const std::string& caption) {
    for (const HWND window : shownWindows()) {
        if (classOf(window) == "#32770" && textOf(window) == caption) return window;
    }
    return nullptr;
}

HWND waitForDialog(const std::string& caption) {
    HWND dialog = nullptr;
    if (!waitFor([&] { return (dialog = shownDialog(caption)) != nullptr; })) {
        fail("no dialog \"" + caption + "\" came up; on show: " + describeShownWindows());
    }
    return dialog;
}

void waitUntilClosed(HWND dialog, const std::string& caption) {
    if (!waitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); })) {
        fail("the dialog \"" + caption + "\" did not close; on show: " + describeShownWindows());
    }
}

BOOL CALLBACK addCaptionIfShown(HWND window, LPARAM into) {
    char caption[256] = "";
    if (IsWindowVisible(window) && GetWindowTextA(window, caption, sizeof caption) > 0) {
        *reinterpret_cast<std::string*>(into) += std::string(" \"") + caption + "\"";
    }
    return TRUE;
}

void findProgram() {
    if (!waitFor([] {
            program.window = FindWindowA("MAP", "Map");
            return program.window && IsWindowVisible(program.window);
        })) {
        std::string shown;
        EnumWindows(addCaptionIfShown, reinterpret_cast<LPARAM>(&shown));
        fail("the main window \"Map\" is not on show; the windows on show:" + (shown.empty() ? " none" : shown));
    }
    program.thread = GetWindowThreadProcessId(program.window, &program.process);
}

// ---- What a dialog shows ----

struct Child {
    HWND window;
    std::string className;
    LONG style;
};

std::vector<Child> childrenOf(HWND dialog) {
    std::vector<Child> children;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        children.push_back(Child{c, classOf(c), GetWindowLongA(c, GWL_STYLE)});
    }
    return children;
}

bool isTickBox(const Child& c) {
    const LONG type = c.style & BS_TYPEMASK;
    return c.className == "Button" && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
                                       type == BS_AUTO3STATE);
}

bool isPushButton(const Child& c) {
    const LONG type = c.style & BS_TYPEMASK;
    return c.className == "Button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

std::string chosenItemOf(HWND comboBox) {
    const LRESULT chosen = sendTo(comboBox, CB_GETCURSEL, 0, 0);
    return chosen == CB_ERR ? "" : itemOf(comboBox, chosen);
}

// A control's state in a line of text: a tick box "[x] Label" or "[ ] Label", a list its
// chosen item, a field its text, a label its text; a control that cannot be changed ends
// in " (greyed)". Buttons, and labels and fields without text, show nothing.
std::string lineOf(const Child& c) {
    std::string line;
    if (isTickBox(c)) {
        line = std::string(sendTo(c.window, BM_GETCHECK, 0, 0) == BST_CHECKED ? "[x] " : "[ ] ") +
               withoutMnemonics(textOf(c.window));
    } else if (c.className == "ComboBox") {
        line = chosenItemOf(c.window);
    } else if (c.className == "Edit") {
        line = withUnixLineEnds(textOf(c.window));
    } else if (c.className == "Static" && (c.style & SS_TYPEMASK) != SS_ICON) {
        line = withUnixLineEnds(withoutMnemonics(textOf(c.window)));
    } else {
        return "";
    }
    if (!IsWindowEnabled(c.window) && c.className != "Static") line += " (greyed)";
    return line;
}

// The controls in their order in the dialog, one a line; a label that ends in ':' goes on
// the line of the control after it ("World size: Standard").
std::string renderDialog(HWND dialog) {
    std::string out, label;
    for (const Child& c : childrenOf(dialog)) {
        if (!IsWindowVisible(c.window)) continue;
        std::string line = lineOf(c);
        if (c.className == "Static" && !line.empty() && line.back() == ':') {
            if (!label.empty()) out += label + "\n";
            label = line;
            continue;
        }
        if (!label.empty()) {
            line = label + " " + line;
            label.clear();
        }
        if (isPushButton(c) || line.empty()) continue;
        out += line;
        if (line.back() != '\n') out += "\n";
    }
    if (!label.empty()) out += label + "\n";
    return out;
}

std::string describeShownWindows() {
    std::string out;
    for (const HWND window : shownWindows()) {
        out += out.empty() ? "" : "; ";
        out += "\"" + textOf(window) + "\" (" + classOf(window) + ")";
        if (window == program.window) continue;
        std::string shown = renderDialog(window);
        while (!shown.empty() && shown.back() == '\n') shown.pop_back();
        if (!shown.empty()) out += ": " + shown;
    }
    return out.empty() ? "no window" : out;
}

// ---- Input ----

// A key as the keyboard sends it, to a control of the dialog; the dialog's own loop then does
// with it what it does with a key typed there (Enter presses the default button).
void pressKeyIn(HWND control, WORD key) {
    const LPARAM scan = LPARAM(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16;
    PostMessageA(control, WM_KEYDOWN, key, scan | 1);
    PostMessageA(control, WM_KEYUP, key, scan | 1 | (LPARAM(3) << 30));
}

// The key in the control that has the focus, as a user types it.
void pressKey(HWND dialog, WORD key) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const bool focusInDialog = GetGUIThreadInfo(program.thread, &info) && info.hwndFocus &&
                               (info.hwndFocus == dialog || IsChild(dialog, info.hwndFocus));
    pressKeyIn(focusInDialog ? info.hwndFocus : dialog, key);
}

HWND buttonOf(HWND dialog, const std::string& text) {
    for (const Child& c : childrenOf(dialog)) {
        if (isPushButton(c) && withoutMnemonics(textOf(c.window)) == text) return c.window;
    }
    return nullptr;
}

// A click on the button, which notifies its dialog as a click of the mouse does; or Enter.
void press(HWND dialog, const std::string& caption, const std::string& what) {
    if (what == "Enter") return pressKey(dialog, VK_RETURN);
    const HWND button = buttonOf(dialog, what);
    if (!button) fail("the dialog \"" + caption + "\" has no button \"" + what + "\"; it shows: " + renderDialog(dialog));
    if (!IsWindowEnabled(button)) fail("the button \"" + what + "\" of \"" + caption + "\" is greyed");
    PostMessageA(button, BM_CLICK, 0, 0);
}

// ---- The steps ----

// The command of a menu item, found by its text in the window's menu and its submenus.
bool findCommand(HMENU menu, const std::string& item, UINT& command) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (const HMENU sub = GetSubMenu(menu, i)) {
            if (findCommand(sub, item, command)) return true;
            continue;
        }
        char text[256] = "";
        GetMenuStringA(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
        if (withoutMnemonics(text) == item) {
            command = GetMenuItemID(menu, i);
            return true;
        }
    }
    return false;
}

// The menu the window was made with: its class's menu, from the resources of the very exe
// that runs. Under Wine 8 another process cannot read a window's menu (its handle means
// nothing outside the program), so the menu is read from the file.
HMENU programMenu() {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, program.process);
    char exe[MAX_PATH] = "";
    DWORD size = sizeof exe;
    const BOOL named = process && QueryFullProcessImageNameA(process, 0, exe, &size);
    if (process) CloseHandle(process);
    if (!named) fail("cannot tell which exe the program runs");
    const HMODULE resources = LoadLibraryExA(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!resources) fail(std::string("cannot read the resources of ") + exe);
    const HMENU menu = LoadMenuA(resources, MAKEINTRESOURCEA(IDC_MAP));
    if (!menu) fail(std::string(exe) + " has no menu");
    return menu;
}

// What a click on the item sends: WM_COMMAND with its id, posted, so that the dialogs it
// opens run while the driver goes on.
void chooseMenuItem(const std::string& item) {
    static const HMENU menu = programMenu();
    UINT command = 0;
    if (!findCommand(menu, item, command)) fail("the menu has no item \"" + item + "\"");
    PostMessageA(program.window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

// The first edit control within a control: a combo box's field, or a field within a combo
// box within an extended one.
HWND editWithin(HWND control) {
    if (classOf(control) == "Edit") return control;
    for (HWND c = GetWindow(control, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (const HWND edit = editWithin(c)) return edit;
    }
    return nullptr;
}

// The name field of an Explorer-style file dialog: the field of its name box, cmb13 (an
// extended combo box under Wine 8), or edt1 where a dialog has a plain field instead.
HWND nameFieldOf(HWND dialog) {
    constexpr int nameBox = 0x47C, nameField = 0x480;
    for (const int id : {nameBox, nameField}) {
        if (const HWND control = GetDlgItem(dialog, id)) {
            if (const HWND field = editWithin(control)) return field;
        }
    }
    return nullptr;
}

void fillFileDialog(const std::string& title, const std::string& name) {
    const HWND dialog = waitForDialog(title);
    const HWND field = nameFieldOf(dialog);
    if (!field) fail("the dialog \"" + title + "\" has no name field; it shows: " + renderDialog(dialog));
    if (name != "-") {
        DWORD_PTR done = 0;
        if (!SendMessageTimeoutA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()), SMTO_ABORTIFHUNG,
                                 messageLimit, &done)) {
            fail("the name field did not take the name");
        }
    }
    // Enter where the name was typed.
    pressKeyIn(field, VK_RETURN);
    waitUntilClosed(dialog, title);
}

void printOfferedName(const std::string& title) {
    const HWND dialog = waitForDialog(title);
    const HWND field = nameFieldOf(dialog);
    if (!field) fail("the dialog \"" + title + "\" has no name field; it shows: " + renderDialog(dialog));
    std::printf("%s\n", textOf(field).c_str());
}

void printPlayers() {
    const HWND selector = GetDlgItem(program.window, IDC_PLAYER_SELECTOR);
    if (!selector) fail("the main window has no player selector");
    // The window fills the selector in one go while it loads; two looks that agree show the
    // whole list.
    std::vector<std::string> items, before;
    const bool listed = waitFor([&] {
        before = items;
        items.clear();
        const LRESULT count = sendTo(selector, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) items.push_back(itemOf(selector, i));
        return !items.empty() && items == before;
    });
    if (!listed) fail("the player selector lists no players; on show: " + describeShownWindows());
    for (const std::string& item : items) std::printf("%s\n", item.c_str());
}

// Explorer hands the window a DROPFILES block in memory of the window's own process, which
// DragQueryFile reads and DragFinish frees; so does Wine's own drag and drop, with a block of
// GlobalAlloc(GMEM_FIXED), whose handle is its address. A block of the driver's process would
// mean nothing there, so the block is written into the program's memory, at an address that
// serves as such a handle. (Wine's GlobalFree then declines to free a block of no heap, and
// the program goes on.)
void dropFile(const std::string& path) {
    if (!(GetWindowLongA(program.window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES)) {
        fail("the main window does not take dropped files (no WS_EX_ACCEPTFILES)");
    }
    RECT client{};
    GetClientRect(program.window, &client);
    DROPFILES header{};
    header.pFiles = sizeof header;  // the names follow the header, ANSI, the list ended by an empty one
    header.pt = POINT{client.right / 2, client.bottom / 2};
    std::vector<char> block(sizeof header + path.size() + 2, '\0');
    std::memcpy(block.data(), &header, sizeof header);
    std::memcpy(block.data() + sizeof header, path.c_str(), path.size());
    const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, program.process);
    if (!process) fail("cannot reach the program's memory");
    void* const remote = VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    SIZE_T written = 0;
    const bool copied = remote && WriteProcessMemory(process, remote, block.data(), block.size(), &written) &&
                        written == block.size();
    CloseHandle(process);
    if (!copied) fail("cannot write the drop's file list into the program's memory");
    PostMessageA(program.window, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
}

void printDialog(const std::string& caption) {
    std::fputs(renderDialog(waitForDialog(caption)).c_str(), stdout);
}

void pressIn(const std::string& caption, const std::string& what, bool untilClosed) {
    const HWND dialog = waitForDialog(caption);
    press(dialog, caption, what);
    if (untilClosed) waitUntilClosed(dialog, caption);
}

struct Step {
    const char* name;
    int arguments;
    void (*run)(char** arguments);
};

const Step steps[] = {
    {"menu", 1, [](char** a) { chooseMenuItem(a[0]); }},
    {"offered", 1, [](char** a) { printOfferedName(a[0]); }},
    {"file-dialog", 2, [](char** a) { fillFileDialog(a[0], a[1]); }},
    {"read", 1, [](char** a) { printDialog(a[0]); }},
    {"press", 2, [](char** a) { pressIn(a[0], a[1], false); }},
    {"close", 2, [](char** a) { pressIn(a[0], a[1], true); }},
    {"players", 0, [](char**) { printPlayers(); }},
    {"drop", 1, [](char** a) { dropFile(a[0]); }},
};

}  // namespace

int main(int argc, char** argv) {
    // The lines end in LF, as the native tool's that they are compared with.
    _setmode(_fileno(stdout), _O_BINARY);
    currentStep = "start";
    findProgram();
    for (int i = 1; i < argc;) {
        const Step* step = nullptr;
        for (const Step& s : steps) {
            if (argv[i] == std::string(s.name)) step = &s;
        }
        if (!step || step->arguments > argc - i - 1) {
            std::fprintf(stderr, "window-driver: no step \"%s\", or too few arguments for it\n", argv[i]);
            return 2;
        }
        currentStep = argv[i];
        for (int k = 1; k <= step->arguments; ++k) currentStep += std::string(" \"") + argv[i + k] + "\"";
        step->run(argv + i + 1);
        std::fflush(stdout);
        i += 1 + step->arguments;
    }
    return 0;
}
