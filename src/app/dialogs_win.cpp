#include "app/dialogs.h"
#include <algorithm>
#include <cstring>
#include "app/file_chooser.h"
#include "app/file_names.h"
#include "app/gdi_handles.h"
#include "app/main_window.h"
#include "biq/world_sizes.h"
#include "resource.h"

const char* const messageCaption = "Tilewerk";

void showMessage(HWND owner, const std::string& text, UINT icon) {
    MessageBoxA(owner, text.c_str(), messageCaption, MB_OK | icon);
}

namespace {

// Text that does not fit in pathBufferSize, terminator included, is cut to fit; an empty or
// missing control gives an empty string.
std::string itemText(HWND dialog, int control) {
    char text[pathBufferSize] = "";
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
}

bool isTicked(HWND dialog, int control) {
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

// The chosen index is a position in the order given here, which holds only as long as the combo
// box does not sort its items.
void fillChoices(HWND dialog, int control, std::initializer_list<const char*> items, int chosen) {
    for (const char* item : items) SendDlgItemMessageA(dialog, control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendDlgItemMessageA(dialog, control, CB_SETCURSEL, WPARAM(chosen), 0);
}

// Gives CB_ERR (-1) when nothing is selected, so a caller that indexes a table with it has to
// check the range first.
int chosenItem(HWND dialog, int control) {
    return int(SendDlgItemMessageA(dialog, control, CB_GETCURSEL, 0, 0));
}

// Over the middle of the window that opened it, as the system's own boxes come up, and
// within the screen's work area.
void centreOnOwner(HWND dialog) {
    const HWND owner = GetWindow(dialog, GW_OWNER);
    RECT own{}, box{}, screen{};
    // Without an owner or a rectangle to measure, the dialog stays where the system put it.
    if (!owner || !GetWindowRect(owner, &own) || !GetWindowRect(dialog, &box)) return;
    MONITORINFO monitor{};
    // GetMonitorInfoA fails unless the size is filled in beforehand.
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    screen = monitor.rcWork;
    const int width = box.right - box.left, height = box.bottom - box.top;
    // An owner spanning 100 to 900 and a dialog 300 wide give x = (100 + 900 - 300) / 2 = 350,
    // which leaves 250 on either side.
    int x = (own.left + own.right - width) / 2, y = (own.top + own.bottom - height) / 2;
    // The right edge is limited first and the left edge last, so a dialog wider than the work area
    // keeps its left side visible. With a work area of 0 to 1920 and a width of 300, x = 1800
    // becomes 1620.
    x = std::max<int>(screen.left, std::min<int>(x, screen.right - width));
    y = std::max<int>(screen.top, std::min<int>(y, screen.bottom - height));
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A field that cannot be read: said over the dialog, which stays, with the field's text
// selected for typing anew.
bool refuseField(HWND dialog, int control, const std::string& problem) {
    showMessage(dialog, problem);
    const HWND field = GetDlgItem(dialog, control);
    SetFocus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
    return false;
}

// ---- The options of a last-edition scenario ----

// What the per-kind lists offer for the features source named: each kind painted with a
// source, else resources, starts and huts placed and rivers as first offered without one.
void showPlacementsOf(HWND dialog, const std::string& source, const MapOptions& offered) {
    LastEditionOptions base;
    if (offered.riversWithoutSource == Placement::none) base.features.rivers = FeatureSource::none;
    const MapOptions shown = offeredMapOptions(1, 1, base, source);
    SendDlgItemMessageA(dialog, IDC_RESOURCES, CB_SETCURSEL, WPARAM(shown.resources), 0);
    SendDlgItemMessageA(dialog, IDC_STARTS, CB_SETCURSEL, WPARAM(shown.starts), 0);
    SendDlgItemMessageA(dialog, IDC_HUTS, CB_SETCURSEL, WPARAM(shown.huts), 0);
    SendDlgItemMessageA(dialog, IDC_RIVERS, CB_SETCURSEL, WPARAM(shown.rivers), 0);
}

// The order of the lists' items is that of the enumerations.
void fillOptions(HWND dialog, const MapOptions& o) {
    for (int k = 0; k < worldSizeCount; ++k) {
        SendDlgItemMessageA(dialog, IDC_WORLD_SIZE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(worldSizes[k].name));
    }
    SendDlgItemMessageA(dialog, IDC_WORLD_SIZE, CB_SETCURSEL, WPARAM(o.worldSize), 0);
    CheckDlgButton(dialog, IDC_WRAP, o.xWrap ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_POLAR_ICE, o.polarIce ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemTextA(dialog, IDC_SEED, o.seed ? std::to_string(*o.seed).c_str() : "");
    CheckDlgButton(dialog, IDC_TERRAIN_ONLY, o.terrainOnly ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_MATCH_NEAREST, o.matchNearest ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemTextA(dialog, IDC_FEATURES, o.featuresSource.c_str());
    CheckDlgButton(dialog, IDC_MOVE_MISPLACED, o.moveMisplaced ? BST_CHECKED : BST_UNCHECKED);
    fillChoices(dialog, IDC_RESOURCES, {"Automatic", "Painted", "None"}, int(o.resources));
    fillChoices(dialog, IDC_STARTS, {"Automatic", "This many", "Painted", "None"}, int(o.starts));
    SetDlgItemTextA(dialog, IDC_START_COUNT, std::to_string(o.startCount).c_str());
    fillChoices(dialog, IDC_HUTS, {"Automatic", "Painted", "None"}, int(o.huts));
    fillChoices(dialog, IDC_RIVERS, {"Automatic", "Painted", "None"}, int(o.rivers));
    // None, then the axes in MirrorAxis's order.
    fillChoices(dialog, IDC_SYMMETRY, {"None", "Left-right", "Top-bottom", "Turned (rot180)", "Four quarters"},
                o.symmetry ? int(*o.symmetry) + 1 : 0);
}

// What can be changed: the features only while "Terrain only" is not ticked, the count only
// for "This many".
void enableOptions(HWND dialog) {
    const bool placing = !isTicked(dialog, IDC_TERRAIN_ONLY);
    const bool counting = chosenItem(dialog, IDC_STARTS) == int(StartPlacement::count);
    // The count field needs both conditions: placing must be on and "This many" chosen.
    const struct {
        int control;
        bool enabled;
    } controls[] = {
        {IDC_FEATURES, placing},  {IDC_BROWSE_FEATURES, placing}, {IDC_MOVE_MISPLACED, placing},
        {IDC_RESOURCES, placing}, {IDC_STARTS, placing},          {IDC_START_COUNT, placing && counting},
        {IDC_HUTS, placing},      {IDC_RIVERS, placing},
    };
    for (const auto& c : controls) EnableWindow(GetDlgItem(dialog, c.control), c.enabled ? TRUE : FALSE);
}

// Takes the fields into the options and reads the features from their source; false, with
// the dialog open, where a field cannot be read or the source cannot be taken.
bool takeOptions(HWND dialog, OptionsChoice& choice) {
    const std::optional<SeedField> seed = readSeedField(itemText(dialog, IDC_SEED));
    if (!seed) return refuseField(dialog, IDC_SEED, seedFieldProblem);
    MapOptions taken = choice.options;
    if (chosenItem(dialog, IDC_STARTS) == int(StartPlacement::count)) {
        const std::optional<int32_t> count = readStartCountField(itemText(dialog, IDC_START_COUNT));
        if (!count) return refuseField(dialog, IDC_START_COUNT, startCountFieldProblem);
        taken.startCount = *count;
    }
    taken.worldSize = chosenItem(dialog, IDC_WORLD_SIZE);
    taken.xWrap = isTicked(dialog, IDC_WRAP);
    taken.polarIce = isTicked(dialog, IDC_POLAR_ICE);
    taken.seed = seed->seed;
    taken.terrainOnly = isTicked(dialog, IDC_TERRAIN_ONLY);
    taken.matchNearest = isTicked(dialog, IDC_MATCH_NEAREST);
    taken.resources = Placement(chosenItem(dialog, IDC_RESOURCES));
    taken.starts = StartPlacement(chosenItem(dialog, IDC_STARTS));
    taken.huts = Placement(chosenItem(dialog, IDC_HUTS));
    taken.rivers = Placement(chosenItem(dialog, IDC_RIVERS));
    const int symmetry = chosenItem(dialog, IDC_SYMMETRY);
    taken.symmetry = symmetry > 0 ? std::optional<MirrorAxis>(MirrorAxis(symmetry - 1)) : std::nullopt;
    taken.featuresSource = itemText(dialog, IDC_FEATURES);
    taken.moveMisplaced = isTicked(dialog, IDC_MOVE_MISPLACED);
    if (const std::optional<std::string> problem = optionsProblem(taken)) {
        showMessage(dialog, *problem);
        SetFocus(GetDlgItem(dialog, IDC_FEATURES));
        return false;
    }
    std::optional<MapFeatures> features;
    std::vector<FeaturesReportLine> notes;
    if (!taken.terrainOnly && !taken.featuresSource.empty()) {
        FeaturesSource source = readFeaturesSource(taken.featuresSource, choice.width, choice.height);
        if (!source.features) return refuseField(dialog, IDC_FEATURES, source.problem.c_str());
        features = std::move(source.features);
        notes = std::move(source.notes);
    }
    choice.options = taken;
    choice.features = std::move(features);
    choice.notes = std::move(notes);
    return true;
}

void browseForFeatures(HWND dialog) {
    // The chooser starts in the folder of the path now in the field. Cancelling keeps that path; a
    // new one raises EN_CHANGE, which updates the placement lists.
    const std::optional<std::string> chosen =
        chooseInput(dialog, featuresSourceFilter, folderOf(itemText(dialog, IDC_FEATURES)));
    if (chosen) SetDlgItemTextA(dialog, IDC_FEATURES, chosen->c_str());
}

INT_PTR CALLBACK optionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* choice = reinterpret_cast<OptionsChoice*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        fillOptions(dialog, reinterpret_cast<OptionsChoice*>(lParam)->options);
        enableOptions(dialog);
        centreOnOwner(dialog);
        return TRUE;  // the focus on the first field, the world size
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            if (takeOptions(dialog, *choice)) EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        case IDC_BROWSE_FEATURES:
            browseForFeatures(dialog);
            return TRUE;
        case IDC_TERRAIN_ONLY:
        case IDC_STARTS:
            enableOptions(dialog);
            return TRUE;
        case IDC_FEATURES:
            if (HIWORD(wParam) == EN_CHANGE && choice) showPlacementsOf(dialog, itemText(dialog, IDC_FEATURES), choice->options);
            return TRUE;
        case IDC_WORLD_SIZE:
            // The count offered follows the world size until "This many" is chosen.
            if (HIWORD(wParam) == CBN_SELCHANGE && chosenItem(dialog, IDC_STARTS) != int(StartPlacement::count)) {
                const int size = chosenItem(dialog, IDC_WORLD_SIZE);
                if (isWorldSize(size)) SetDlgItemTextA(dialog, IDC_START_COUNT, std::to_string(worldSizes[size].civs).c_str());
            }
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

// ---- A report in selectable text ----

struct Report {
    const std::string* caption;
    const std::string* text;
    HFONT font;
    const ReportLineClicked* lineClicked;
};

// The report text's own procedure, and the report, kept on the text control while it is
// subclassed to hear its clicks.
const char reportTextProcProperty[] = "TilewerkReportTextProc";
const char reportProperty[] = "TilewerkReport";

// The line under the caret after a click that selected nothing, whole.
std::string clickedLine(HWND text) {
    DWORD from = 0, to = 0;
    SendMessageA(text, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    if (from != to) return "";
    const LRESULT line = SendMessageA(text, EM_LINEFROMCHAR, from, 0);
    const LRESULT start = SendMessageA(text, EM_LINEINDEX, WPARAM(line), 0);
    const LRESULT length = SendMessageA(text, EM_LINELENGTH, WPARAM(start), 0);
    if (start < 0 || length <= 0) return "";
    // EM_GETLINE takes the room in the buffer's first word, and ends nothing with a zero.
    std::string buffer(size_t(std::max<LRESULT>(length, 1)) + 1, '\0');
    const WORD room = WORD(std::min<size_t>(buffer.size(), 0xFFFF));
    std::memcpy(buffer.data(), &room, sizeof room);
    const LRESULT copied = SendMessageA(text, EM_GETLINE, WPARAM(line), reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(size_t(std::clamp<LRESULT>(copied, 0, LRESULT(buffer.size()))));
    return buffer;
}

LRESULT CALLBACK reportTextProc(HWND text, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto own = reinterpret_cast<WNDPROC>(GetPropA(text, reportTextProcProperty));
    const LRESULT result = CallWindowProcA(own, text, message, wParam, lParam);
    if (message == WM_LBUTTONUP) {
        const auto* report = static_cast<const Report*>(GetPropA(text, reportProperty));
        const std::string line = clickedLine(text);
        if (report && report->lineClicked && *report->lineClicked && !line.empty()) (*report->lineClicked)(line);
    } else if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(text, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
        RemovePropA(text, reportTextProcProperty);
        RemovePropA(text, reportProperty);
    }
    return result;
}

void hearLineClicks(HWND text, Report* report) {
    if (!report->lineClicked || !*report->lineClicked) return;
    SetPropA(text, reportProperty, report);
    SetPropA(text, reportTextProcProperty,
             reinterpret_cast<HANDLE>(SetWindowLongPtrA(text, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(reportTextProc))));
}

// The edit control's lines end in CR LF.
std::string withWindowsLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The text fills the dialog above the buttons, which keep to the bottom right corner.
void layOutReport(HWND dialog) {
    RECT client{}, button{};
    GetClientRect(dialog, &client);
    const HWND close = GetDlgItem(dialog, IDOK), copy = GetDlgItem(dialog, IDC_COPY_REPORT);
    // These are screen coordinates, but only their differences are used, so no conversion to
    // client coordinates is needed.
    GetWindowRect(close, &button);
    const int width = button.right - button.left, height = button.bottom - button.top;
    const int margin = 10, gap = 6;
    // In a client area of 600 x 400 with buttons of 80 x 24, top is 366, the close button starts
    // at 510 and the copy button at 424. The text is 580 x 346 and ends at 356, one margin above
    // the buttons. Both buttons take the size of the close button.
    const int top = client.bottom - margin - height;
    MoveWindow(close, client.right - margin - width, top, width, height, TRUE);
    MoveWindow(copy, client.right - margin - 2 * width - gap, top, width, height, TRUE);
    MoveWindow(GetDlgItem(dialog, IDC_REPORT_TEXT), margin, margin, client.right - 2 * margin,
               client.bottom - 3 * margin - height, TRUE);
}

// The whole report onto the clipboard, as text with CR LF line ends.
void copyReport(HWND dialog) {
    const std::string text = [&] {
        const HWND edit = GetDlgItem(dialog, IDC_REPORT_TEXT);
        // The extra byte holds the terminator that GetWindowTextA writes; the resize then cuts the
        // string to the length actually copied. The text comes from the control, so its line ends
        // are already CR LF.
        std::string all(size_t(GetWindowTextLengthA(edit)) + 1, '\0');
        all.resize(size_t(GetWindowTextA(edit, all.data(), int(all.size()))));
        return all;
    }();
    if (!OpenClipboard(dialog)) return;
    // Besides clearing the old contents, this makes the dialog the clipboard's owner, so it has to
    // come before SetClipboardData.
    EmptyClipboard();
    // The clipboard requires a movable block, and CF_TEXT ends at a null, hence the extra byte.
    if (const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
        if (void* bytes = GlobalLock(block)) {
            std::memcpy(bytes, text.c_str(), text.size() + 1);
            GlobalUnlock(block);
            // The clipboard owns the block once it took it.
            if (!SetClipboardData(CF_TEXT, block)) GlobalFree(block);
        } else {
            GlobalFree(block);
        }
    }
    // Reached on each path once the clipboard is open, even when the allocation failed; while it
    // stays open, other programs cannot use it.
    CloseClipboard();
}

INT_PTR CALLBACK reportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        auto* report = reinterpret_cast<Report*>(lParam);
        SetWindowTextA(dialog, report->caption->c_str());
        // A fixed-pitch font, so that the report's columns line up.
        if (report->font) SendDlgItemMessageA(dialog, IDC_REPORT_TEXT, WM_SETFONT, WPARAM(report->font), FALSE);
        SetDlgItemTextA(dialog, IDC_REPORT_TEXT, withWindowsLineEnds(*report->text).c_str());
        layOutReport(dialog);
        centreOnOwner(dialog);
        // The focus in the text, from its start, nothing selected: the arrows and the page
        // keys scroll it, the mouse selects, Ctrl+C copies the selection.
        const HWND text = GetDlgItem(dialog, IDC_REPORT_TEXT);
        hearLineClicks(text, report);
        SetFocus(text);
        SendMessageA(text, EM_SETSEL, 0, 0);
        return FALSE;
    }
    case WM_SIZE:
        layOutReport(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        if (LOWORD(wParam) == IDC_COPY_REPORT) {
            copyReport(dialog);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// ---- The summary after writing ----

struct Summary {
    const std::string* summary;
    const std::string* details;
};

INT_PTR CALLBACK summaryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SetDlgItemTextA(dialog, IDC_SUMMARY_TEXT,
                        withWindowsLineEnds(*reinterpret_cast<Summary*>(lParam)->summary).c_str());
        centreOnOwner(dialog);
        // The focus on OK, so that Enter closes the summary, and not in the text, which the
        // dialog would select whole.
        SetFocus(GetDlgItem(dialog, IDOK));
        return FALSE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        case IDC_DETAILS:
            showReport(dialog, "Details", *reinterpret_cast<Summary*>(GetWindowLongPtrA(dialog, DWLP_USER))->details);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

}  // namespace

bool runOptionsDialog(HWND owner, OptionsChoice& choice) {
    // When the dialog cannot be created the result is not IDOK either, so the caller sees the same
    // false as after Cancel.
    return DialogBoxParamA(appInstance, MAKEINTRESOURCEA(IDD_SCENARIO_OPTIONS), owner, optionsDialogProc,
                           reinterpret_cast<LPARAM>(&choice)) == IDOK;
}

void showWriteSummary(HWND owner, const std::string& summary, const std::string& details) {
    Summary shown{&summary, &details};
    DialogBoxParamA(appInstance, MAKEINTRESOURCEA(IDD_WRITE_SUMMARY), owner, summaryDialogProc,
                    reinterpret_cast<LPARAM>(&shown));
}

void showReport(HWND owner, const std::string& caption, const std::string& text, const ReportLineClicked& lineClicked) {
    const GdiObject<HFONT> font(CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN,
                                            "Courier New"));
    Report report{&caption, &text, font.get(), &lineClicked};
    DialogBoxParamA(appInstance, MAKEINTRESOURCEA(IDD_REPORT), owner, reportDialogProc, reinterpret_cast<LPARAM>(&report));
}
