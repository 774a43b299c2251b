// Opening a file by dropping it on the window (WM_DROPFILES, the accept-files way) or by
// naming it on the command line ("Tilewerk.exe FILE", as "Open with" starts it): each file by
// its extension, as if chosen in its load command's dialog.
#include <shlobj.h>
#include <cstring>
#include <fstream>
#include "app/file_commands.h"
#include "app/main_window.h"
#include "game_file_window_support.h"
#include "gamefiles/game_file_builder.h"
#include "map/map_size.h"
#include "map/surface.h"
#include "map/view_state.h"
#include "file_drop.h"
#include "resource.h"

using namespace gui_testing;
using namespace game_files;
namespace fs = std::filesystem;

namespace {

// A saved game of a 60 x 60 map whose leaders list the given player numbers.
Bytes savedGameOf(std::initializer_list<int32_t> players) {
    GameFileBuilder save;
    save.section("GAME", 4, Bytes(4, 0));
    int32_t owner = 3;
    for (const int32_t player : players) save.section("LEAD", 8, leadData(owner++, player));
    save.section("WRLD", 164, worldData(60));
    for (int slot : {2, 9, 12}) save.section("TILE", 28, tileData(slotCode[slot]));
    return save.bytes();
}

class OpenFilesTest : public WindowTest {
protected:
    void drop(const std::vector<std::string>& paths) {
        SendMessageA(mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(dropOf(paths)), 0);
        pump();
    }
};

TEST_F(OpenFilesTest, TheWindowAcceptsDroppedFiles) {
    start();
    EXPECT_NE(GetWindowLongA(mainWindow, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
}

// Dropped files open in order, each through its loader: two saves add their players, as two
// loads do; the folder of the last becomes the working directory, as the dialog makes it.
TEST_F(OpenFilesTest, DroppedFilesOpenByTheirExtension) {
    fs::create_directory(folder() / "games");
    writeFile("games\\first.SAV", savedGameOf({1, 7}));
    writeFile("games\\second.sav", savedGameOf({4}));
    start();
    command(IDM_CIV_BOX);
    drop({(folder() / "games\\first.SAV").string(), (folder() / "games\\second.sav").string()});
    EXPECT_EQ(selectorItems(), (std::vector<std::string>{"1", "7", "4"}));
    EXPECT_EQ(previewMode, previewStandard);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder() / "games"));
    ASSERT_TRUE(shownFile);
    EXPECT_EQ(shownFile->kind, FileKind::savedGame);
    EXPECT_TRUE(fs::equivalent(shownFile->path, folder() / "games\\second.sav"));
    EXPECT_TRUE(boxes().empty());

    // A bitmap of a size the window refuses gets the refusal "Load Bitmap" gives.
    writeBitmapFile(folder() / "odd.bmp", Image{50, 50, std::vector<uint32_t>(2500, 0)});
    drop({(folder() / "odd.bmp").string()});
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "About");
}

TEST_F(OpenFilesTest, AFileOfAnotherKindIsRefusedAndTheRestStillOpen) {
    writeFile("notes.txt", {'h', 'i'});
    writeBitmapFile(folder() / "map.bmp", Image{60, 60, std::vector<uint32_t>(3600, slotColour[2])});
    start();
    drop({(folder() / "notes.txt").string(), (folder() / "map.bmp").string()});
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "Tilewerk");
    EXPECT_EQ(boxes()[0].text,
              "Tilewerk opens bitmaps (.bmp, .png), scenarios (.bic, .bix, .biq) and saved games (.sav); notes.txt is none of "
              "these.");
    EXPECT_EQ(mapSizeIndex, 0);  // the bitmap, Tiny
    EXPECT_EQ(surfaceSize(terrainSurface).width, 60);
}

// Started with a file, in the working directory of the start (a relative name counts from
// there): it opens once the window shows.
TEST_F(OpenFilesTest, AFileNamedAtStartOpensOnceTheWindowShows) {
    copyPaletteInto(folder());
    writeFile("start.sav", savedGameOf({2, 3}));
    ASSERT_TRUE(startMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL, {"start.sav"}));
    pump();
    EXPECT_TRUE(IsWindowVisible(mainWindow));
    EXPECT_EQ(selectorItems(), (std::vector<std::string>{"2", "3"}));
    EXPECT_TRUE(boxes().empty());
}

struct Search {
    DWORD processId;
    std::string className;
    HWND found;
};

BOOL CALLBACK findWindowOfProcess(HWND window, LPARAM into) {
    Search& s = *reinterpret_cast<Search*>(into);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == s.processId && classOf(window) == s.className && IsWindowVisible(window)) s.found = window;
    return s.found == nullptr;
}

HWND waitForWindow(DWORD processId, const std::string& className) {
    Search search{processId, className, nullptr};
    for (int tries = 0; tries < 600 && !search.found; ++tries) {
        EnumWindows(findWindowOfProcess, reinterpret_cast<LPARAM>(&search));
        if (!search.found) Sleep(50);
    }
    return search.found;
}

bool hasWindow(DWORD processId, const std::string& className) {
    Search search{processId, className, nullptr};
    EnumWindows(findWindowOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
}

struct Started {
    PROCESS_INFORMATION process{};
    bool ok = false;
};

// The real program, started in folder with the arguments.
Started startTilewerk(const fs::path& folder, const std::string& arguments) {
    Started started;
    const std::string exe = hostPath(TILEWERK_EXE_PATH);
    std::string line = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    started.ok = CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.string().c_str(),
                                &startup, &started.process) != FALSE;
    return started;
}

DWORD endedByClosing(Started& started, HWND main) {
    PostMessageA(main, WM_CLOSE, 0, 0);
    DWORD code = DWORD(-1);
    if (WaitForSingleObject(started.process.hProcess, 60000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(started.process.hProcess, &code);
    } else {
        TerminateProcess(started.process.hProcess, 99);
    }
    CloseHandle(started.process.hThread);
    CloseHandle(started.process.hProcess);
    return code;
}

// "Open with" from a folder without the palette: the program's own folder has it (the build
// lays it beside Tilewerk.exe), so no warning comes, and the file's players are listed.
// Started there without a file, the program looks in the working directory only, as always,
// and warns.
TEST_F(OpenFilesTest, StartedWithAFileThePaletteIsLookedForBesideTheProgram) {
    fs::create_directory(folder() / "saves folder");
    writeFile("saves folder\\game.sav", savedGameOf({5, 6, 8}));
    Started withFile = startTilewerk(folder(), "\"" + (folder() / "saves folder\\game.sav").string() + "\"");
    ASSERT_TRUE(withFile.ok);
    const HWND main = waitForWindow(withFile.process.dwProcessId, "MAP");
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(hasWindow(withFile.process.dwProcessId, "#32770")) << "a box came up";
    const HWND selector = FindWindowExA(main, nullptr, "ComboBox", nullptr);
    EXPECT_EQ(SendMessageA(selector, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(endedByClosing(withFile, main), 0u);

    Started plain = startTilewerk(folder(), "");
    ASSERT_TRUE(plain.ok);
    const HWND warning = waitForWindow(plain.process.dwProcessId, "#32770");
    ASSERT_NE(warning, nullptr) << "no palette warning";
    EXPECT_EQ(textOf(warning), "Tilewerk");
    PostMessageA(warning, WM_COMMAND, IDOK, 0);
    const HWND plainMain = waitForWindow(plain.process.dwProcessId, "MAP");
    ASSERT_NE(plainMain, nullptr);
    EXPECT_EQ(endedByClosing(plain, plainMain), 0u);
}

}  // namespace
