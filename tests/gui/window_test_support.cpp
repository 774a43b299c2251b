/*
 * Gives each window test a fresh program in a folder of its own. SetUp resets the shared state and
 * makes the new folder current; the test then starts the main window, queues answers in
 * recorders() and sends commands, and reads the recorded boxes and dialog calls back from the same
 * place. An answer or dialog driver must be queued after SetUp, whose reset empties the recorders,
 * and before the command that needs it.
 */
#include "window_test_support.h"
#include "unique_folder.h"
#include <fstream>
#include "app/file_chooser.h"
#include "app/file_commands.h"
#include "app/input.h"
#include "app/main_window.h"
#include "app/paint.h"
#include "app/window_proc.h"
#include "gamefiles/game_records.h"
#include "map/loaded_game_map.h"
#include "image/bmp_encoder.h"
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "map/view_state.h"
#include "preview/globe.h"
#include "preview/globe_win.h"
#include "preview/labels.h"
#include "recorders.h"
#include "map/map_size.h"

namespace fs = std::filesystem;

namespace gui_testing {

namespace {

// Every piece of program-wide state as before the first start.
void resetProgramState() {
    resetViewState();
    terrainPalette = builtInPalette();
    terrainSurface = Surface{};
    displaySurface = Surface{};
    mapSizeIndex = -1;
    loadedGameMap.reset();
    globeAngle = 0.0f;
    labelShown = 0;
    leaderList.clear();
    unitList.clear();
    cityList.clear();
    // The handles are only forgotten here, not destroyed, so TearDown has to destroy the main
    // window before it calls this.
    mainWindow = mapView = playerSelector = showUnitsBox = showCitiesBox = nullptr;
    whiteBrush = nullptr;
    viewSurface = nullptr;
    acceleratorTable = nullptr;
    openFileDialog = fakeOpenFileDialog;
    saveFileDialog = fakeSaveFileDialog;
    shownFile.reset();
    checkMarks.clear();
    reportedTile.reset();
    paletteFilePath.clear();
    unitLabeller = labelUnits;
    cityLabeller = labelCity;
    globeBufferSwap = SwapBuffers;
    globeWindow = nullptr;
    globeRelease = releaseGlobe;
    globeSurface = nullptr;
    recorders() = Recorders{};
}

}  // namespace

// "/build/cli.exe" becomes "Z:/build/cli.exe"; "D:/cli.exe" and an empty path come back unchanged.
std::string hostPath(const std::string& path) {
    // Under Wine a path from the build is a Unix one; its drive is Z:, whatever the
    // working directory's drive is.
    return !path.empty() && path[0] == '/' ? "Z:" + path : path;
}

std::string paletteImagePath() {
    return hostPath(TILEWERK_DATA_DIR "/Tilewerk Palette.bmp");
}

// Overwriting lets a test copy the palette into a folder that already holds it; without that
// option copy_file would throw.
void copyPaletteInto(const fs::path& folder) {
    fs::copy_file(paletteImagePath(), folder / "Tilewerk Palette.bmp", fs::copy_options::overwrite_existing);
}

void writeBitmapFile(const fs::path& path, const Image& image) {
    const std::vector<uint8_t> bytes = encodeBmp24(image);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string textOf(HWND window) {
    // The reported length leaves out the terminating null, so "Map" needs 4 bytes; the resize to
    // the returned count of 3 then drops the null.
    std::string text(size_t(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(size_t(GetWindowTextA(window, text.data(), int(text.size()))));
    return text;
}

std::string classOf(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

void WindowTest::SetUp() {
    resetProgramState();
    installBoxHook();
    previousFolder_ = fs::current_path();
    folder_ = makeUniqueFolder("tilewerk-gui-");
    fs::current_path(folder_);
}

void WindowTest::TearDown() {
    // A test may have closed the window itself, leaving a stale handle, hence the IsWindow check.
    if (mainWindow && IsWindow(mainWindow)) DestroyWindow(mainWindow);
    pump();
    MSG left;
    // pump() puts a quit message back, so it is taken out here; otherwise the next test's first
    // pump() would stop at it.
    while (PeekMessageA(&left, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    removeBoxHook();
    resetProgramState();
    // Windows will not remove a process's current folder, so the test's folder is left before it
    // is deleted.
    fs::current_path(previousFolder_);
    std::error_code ignored;
    // With an error code the removal does not throw, so a file still held open does not fail the
    // test.
    fs::remove_all(folder_, ignored);
}

void WindowTest::start(bool withPalette, int showCommand) {
    // The image must be in place before the window starts, as start-up looks for it and warns when
    // it is missing.
    if (withPalette) copyPaletteInto(folder_);
    ASSERT_TRUE(startMainWindow(GetModuleHandleA(nullptr), showCommand));
    pump();
}

void WindowTest::pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Kept for a test's own loop to find.
            PostQuitMessage(int(message.wParam));
            // Going on with the loop would fetch the reposted message again without end.
            return;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

LRESULT WindowTest::command(WORD id, WORD code) {
    // SendMessageA returns once the command is handled; the pump after it delivers what the
    // command posted, such as repaints.
    const LRESULT result = SendMessageA(mainWindow, WM_COMMAND, MAKEWPARAM(id, code), 0);
    pump();
    return result;
}

void WindowTest::chooseNext(const std::string& name) {
    recorders().nextChoice = (folder_ / name).string();
}

void WindowTest::writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(folder_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void WindowTest::loadThrough(WORD commandId, const std::string& name) {
    chooseNext(name);
    command(commandId);
}

void WindowTest::cancelNext() {
    recorders().nextChoice.reset();
}

void WindowTest::saveNext(const std::string& name, DWORD type) {
    const fs::path path(name);
    // A relative name lands in the test's folder, an absolute one is used as given.
    recorders().nextSave = std::pair{(path.is_absolute() ? path : folder_ / path).string(), type};
}

void WindowTest::cancelNextSave() {
    recorders().nextSave.reset();
}

void WindowTest::driveDialog(const std::string& caption, DialogDriver driver) {
    // Drivers with the same caption queue up in the order they were added.
    recorders().drivers[caption].push_back(std::move(driver));
}

void WindowTest::loadBitmap(const std::string& name, const Image& image) {
    writeBitmapFile(folder_ / name, image);
    chooseNext(name);
    command(32771);
}

// Windows sends WM_INITMENU when a menu is about to open; no menu opens here, so it is sent by
// hand to let the program update its check marks first. The command must exist in the menu,
// because GetMenuState answers -1 for an unknown one, which has the MF_CHECKED bit set.
bool WindowTest::isMarked(UINT commandId) {
    const HMENU menu = GetMenu(mainWindow);
    SendMessageA(mainWindow, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    return (GetMenuState(menu, commandId, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

const std::vector<ShownBox>& WindowTest::boxes() const {
    return recorders().boxes;
}

const std::vector<ChooserCall>& WindowTest::chooserCalls() const {
    return recorders().chooserCalls;
}

const std::vector<ChooserCall>& WindowTest::saveCalls() const {
    return recorders().saveCalls;
}

}  // namespace gui_testing
