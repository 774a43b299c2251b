#include "app/main_window.h"
#include <shellapi.h>
#include "app/file_chooser.h"
#include "app/file_commands.h"
#include "app/file_names.h"
#include "app/scrolling.h"
#include "app/status_line.h"
#include "app/window_proc.h"
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "map/view_state.h"
#include "platform/platform.h"
#include "resource.h"

HINSTANCE appInstance = nullptr;
char windowTitle[100] = "";
char windowClassName[100] = "";
HACCEL acceleratorTable = nullptr;
std::string paletteFilePath;

namespace {

// The palette from an image; without it, the warning owned by owner, and the built-in colours.
void loadPaletteOrWarn(const std::string& path, WindowRef owner) {
    if (!loadTerrainPaletteFrom(path)) platform::showInformation(owner, paletteMissingText, paletteMissingCaption);
}

// The palette from "Tilewerk Palette.bmp" in the working directory.
void loadTerrainPalette(WindowRef owner) {
    loadPaletteOrWarn(paletteFileName, owner);
}

constexpr DWORD mapViewStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | SS_BITMAP;
constexpr DWORD selectorStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
constexpr DWORD tickBoxStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
static_assert(mapViewStyle == 0x5001000E && selectorStyle == 0x50210003 && tickBoxStyle == 0x50010003);
// Shown when the map needs them (scrolling.h): made hidden.
constexpr DWORD horizontalBarStyle = WS_CHILD | SBS_HORZ;
constexpr DWORD verticalBarStyle = WS_CHILD | SBS_VERT;
constexpr DWORD statusLineStyle = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;

struct ChildWindow {
    HWND* handle;
    const char* className;
    const char* text;
    DWORD style;
    int x, y, width, height;
    int id;
};

// In the main window's client coordinates. The map view takes the view size as it is
// after the main window's first size message; the left 200 pixels are the side panel.
void createChildren(HINSTANCE instance) {
    const ChildWindow children[] = {
        {&mapView, "Static", "", mapViewStyle, 200, 0, viewWidth, viewHeight, IDC_MAP_VIEW},
        {&playerSelector, "ComboBox", "", selectorStyle, 5, 20, 190, 100, IDC_PLAYER_SELECTOR},
        {&showUnitsBox, "Button", "Show Units", tickBoxStyle, 5, 45, 190, 20, IDC_SHOW_UNITS},
        {&showCitiesBox, "Button", "Show Cities", tickBoxStyle, 5, 65, 190, 20, IDC_SHOW_CITIES},
        {&showFeaturesBox, "Button", "Show Features", tickBoxStyle, 5, 85, 190, 20, IDC_SHOW_FEATURES},
        {&tileStatusLine, "Static", "", statusLineStyle, 5, 110, 190, 120, IDC_TILE_STATUS},
        {&horizontalScrollBar, "ScrollBar", "", horizontalBarStyle, 200, 0, 0, 0, IDC_MAP_HORIZONTAL_SCROLL},
        {&verticalScrollBar, "ScrollBar", "", verticalBarStyle, 200, 0, 0, 0, IDC_MAP_VERTICAL_SCROLL},
    };
    for (const ChildWindow& c : children) {
        *c.handle = CreateWindowExA(0, c.className, c.text, c.style, c.x, c.y, c.width, c.height, mainWindow,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance, nullptr);
    }
}

// The files named on the command line, whole, as the working directory at start names them.
std::vector<std::string> startupFiles;

std::string programFolder() {
    char program[MAX_PATH] = "";
    const DWORD length = GetModuleFileNameA(nullptr, program, sizeof program);
    return length > 0 && length < sizeof program ? folderOf(program) : "";
}

// "Tilewerk Palette.bmp" in the working directory, as the tool always read it. Started with
// a file to open ("Open with", a shortcut), the working directory may be any folder: the
// palette is then looked for there and, where it is not, beside the program.
void loadStartupPalette() {
    const std::string beside = programFolder() + paletteFileName;
    if (!startupFiles.empty() && !isRegularFile(paletteFileName) && isRegularFile(beside)) {
        paletteFilePath = beside;
        loadPaletteOrWarn(beside, mainWindow);
        return;
    }
    paletteFilePath = wholePath(paletteFileName);
    loadTerrainPalette(mainWindow);
}

}  // namespace

void registerMainClass(HINSTANCE instance) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = mainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_TILEWERK));
    windowClass.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(IDI_SMALL));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszMenuName = MAKEINTRESOURCEA(IDC_MAP);
    windowClass.lpszClassName = windowClassName;
    RegisterClassExA(&windowClass);
}

int createMainWindow(HINSTANCE instance, int showCommand) {
    appInstance = instance;
    mainWindow = CreateWindowExA(0, windowClassName, windowTitle, WS_OVERLAPPEDWINDOW, 200, 200, viewWidth + 200,
                                 viewHeight, nullptr, nullptr, instance, nullptr);
    createChildren(instance);
    if (!mainWindow) return 0;
    // A file dropped on the window is opened (WM_DROPFILES).
    DragAcceptFiles(mainWindow, TRUE);
    viewSurface = GetDC(mapView);
    // Before the window shows, so that a missing palette is reported over an empty screen.
    loadStartupPalette();
    createSurfaces();
    ShowWindow(mainWindow, showCommand);
    UpdateWindow(mainWindow);
    return 1;
}

bool startMainWindow(HINSTANCE instance, int showCommand, const std::vector<std::string>& files) {
    startupFiles.clear();
    for (const std::string& file : files) startupFiles.push_back(wholePath(file));
    LoadStringA(instance, IDS_APP_TITLE, windowTitle, sizeof windowTitle);
    LoadStringA(instance, IDC_MAP, windowClassName, sizeof windowClassName);
    registerMainClass(instance);
    if (!createMainWindow(instance, showCommand)) return false;
    acceleratorTable = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDC_MAP));
    // Once the window shows, as if each file had been chosen in its load command's dialog.
    openFiles(startupFiles);
    return true;
}

int runMessageLoop() {
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        if (got < 0) return 0;
        // Offered to the window the message is for, so Alt+"?" in a focused control goes
        // to that control (which ignores it) rather than to the main window.
        if (TranslateAcceleratorA(message.hwnd, acceleratorTable, &message)) continue;
        if (takeWheelForMap(message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

int runTilewerk(HINSTANCE instance, int showCommand, const std::vector<std::string>& files) {
    // A window that cannot be made is not reported: there is nothing to report it in.
    if (!startMainWindow(instance, showCommand, files)) return 0;
    return runMessageLoop();
}
