// How the tool ends (Esc at once; "E&xit" and closing after the teardown; exit code 0),
// and the About box with the accelerators that open it, through the real message loop.
#include "app/main_window.h"
#include "app/paint.h"
#include "app/window_proc.h"
#include "map/surface.h"
#include "preview/globe.h"
#include "preview/globe_win.h"
#include "window_test_support.h"

using namespace gui_testing;

namespace {

// Both About tests compare the box's text with this whole string, line break included.
constexpr const char* aboutText = "Tilewerk File Converter.\nWritten by: the Tilewerk developers";

class LifecycleTest : public WindowTest {};

TEST_F(LifecycleTest, EscEndsTheLoopWithoutTheTeardown) {
    start();
    // Posted, not sent: a sent message would go straight to the window procedure, while this one
    // waits in the queue until runMessageLoop takes it out.
    PostMessageA(mainWindow, WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(runMessageLoop(), 0);
    EXPECT_TRUE(IsWindow(mainWindow));
    EXPECT_EQ(GetObjectType(whiteBrush), DWORD(OBJ_BRUSH));
    EXPECT_NE(viewSurface, nullptr);
    // Width 1 is what the surfaces have with no map loaded; after a teardown it is 0, so the
    // number tells the two states apart.
    EXPECT_EQ(surfaceSize(displaySurface).width, 1);
    EXPECT_EQ(surfaceSize(terrainSurface).width, 1);
}

TEST_F(LifecycleTest, ExitAndClosingRunTheTeardownThenEndTheLoop) {
    const struct {
        const char* how;
        UINT message;
        WPARAM wParam;
    } ways[] = {{"E&xit", WM_COMMAND, 105}, {"closing", WM_CLOSE, 0}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Each way destroys the window, so every pass needs a fresh start.
        start();
        // The handle is copied so that the check after the loop asks about this very brush,
        // whatever the teardown does to the global. GetObjectType gives 0 once the object is
        // deleted.
        const HBRUSH brush = whiteBrush;
        ASSERT_EQ(GetObjectType(brush), DWORD(OBJ_BRUSH));
        PostMessageA(mainWindow, way.message, way.wParam, 0);
        EXPECT_EQ(runMessageLoop(), 0);
        EXPECT_FALSE(IsWindow(mainWindow));
        EXPECT_EQ(GetObjectType(brush), 0u);
        EXPECT_EQ(viewSurface, nullptr);
        EXPECT_EQ(surfaceSize(displaySurface).width, 0);
        EXPECT_EQ(surfaceSize(terrainSurface).width, 0);
    }
}

// What was still there when the teardown released the globe.
struct AtGlobeRelease {
    bool called = false;
    bool brushGone = false;
    bool contextThere = false;
    bool viewSurfaceHeld = false;
    int displayWidth = 0, terrainWidth = 0;
    bool quitPosted = false;
};
// Globals, because the hook is a plain function without arguments: the test fills in the brush
// beforehand and reads the record afterwards.
AtGlobeRelease atGlobeRelease;
HBRUSH brushBeforeTeardown = nullptr;

// Stands in for the globe's release during the teardown: it notes the state first, then calls
// releaseGlobe itself so that the rest of the teardown goes on as usual.
void recordThenReleaseGlobe() {
    atGlobeRelease.called = true;
    atGlobeRelease.brushGone = GetObjectType(brushBeforeTeardown) == 0;
    atGlobeRelease.contextThere = globeContext != nullptr;
    atGlobeRelease.viewSurfaceHeld = viewSurface != nullptr;
    atGlobeRelease.displayWidth = surfaceSize(displaySurface).width;
    atGlobeRelease.terrainWidth = surfaceSize(terrainSurface).width;
    MSG quit;
    // PM_NOREMOVE only looks; taking a quit message out here would leave the later runMessageLoop
    // without its end.
    atGlobeRelease.quitPosted = PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
    releaseGlobe();
}

// The brush goes first, then the globe (made from the display surface, on the map view),
// then the surfaces and the map view's context, and the quit message comes last.
TEST_F(LifecycleTest, TheTeardownReleasesTheGlobeBeforeTheSurfaces) {
    start();
    // A 60-pixel map makes the recorded widths unmistakable: neither the 1 of an empty start nor
    // the 0 of a released surface.
    loadBitmap("sea.bmp", Image{60, 60, std::vector<uint32_t>(60 * 60, makeColour(30, 90, 230))});
    command(32778);
    ASSERT_NE(globeContext, nullptr);
    atGlobeRelease = AtGlobeRelease{};
    brushBeforeTeardown = whiteBrush;
    globeRelease = recordThenReleaseGlobe;
    // DestroyWindow returns only after the window has handled its destruction, so the record can
    // be read on the next line without running the loop.
    DestroyWindow(mainWindow);
    ASSERT_TRUE(atGlobeRelease.called);
    EXPECT_TRUE(atGlobeRelease.brushGone);
    EXPECT_TRUE(atGlobeRelease.contextThere);
    EXPECT_TRUE(atGlobeRelease.viewSurfaceHeld);
    EXPECT_EQ(atGlobeRelease.displayWidth, 60);
    EXPECT_EQ(atGlobeRelease.terrainWidth, 60);
    EXPECT_FALSE(atGlobeRelease.quitPosted);
    EXPECT_EQ(globeContext, nullptr);
    EXPECT_EQ(viewSurface, nullptr);
    EXPECT_EQ(surfaceSize(displaySurface).width, 0);
    // The teardown ran outside the loop, so its quit message is still queued; the loop takes it
    // and returns its exit code.
    EXPECT_EQ(runMessageLoop(), 0);
}

TEST_F(LifecycleTest, AboutBoxIsOwnedByTheMainWindow) {
    start();
    EXPECT_EQ(command(104), 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "About");
    EXPECT_EQ(boxes()[0].text, aboutText);
    EXPECT_EQ(boxes()[0].owner, mainWindow);
    EXPECT_TRUE(boxes()[0].informationIcon);
}

// Alt held, as the keyboard state the accelerators look at.
class AltHeld {
public:
    AltHeld() {
        GetKeyboardState(saved_);
        BYTE state[256];
        std::copy(std::begin(saved_), std::end(saved_), state);
        // The high bit, 0x80, means the key is down. The rest of the table stays as it was, and
        // the destructor puts the saved copy back.
        state[VK_MENU] = state[VK_LMENU] = 0x80;
        SetKeyboardState(state);
    }
    ~AltHeld() { SetKeyboardState(saved_); }

private:
    BYTE saved_[256];
};

TEST_F(LifecycleTest, AltSlashAndAltQuestionMarkOpenAboutOnlyFromTheMainWindow) {
    const struct {
        char key;
        bool toSelector;
        bool opens;
    } presses[] = {{'/', false, true}, {'?', false, true}, {'?', true, false}, {'x', false, false}};
    start();
    const AltHeld alt;
    for (const auto& p : presses) {
        SCOPED_TRACE(std::string(1, p.key) + (p.toSelector ? " in the selector" : " in the main window"));
        // The list of boxes grows from press to press, so each press is judged by the difference:
        // one more if it opens About, none otherwise.
        const size_t before = boxes().size();
        // With Alt held, a character comes as WM_SYSCHAR with the context bit set.
        PostMessageA(p.toSelector ? playerSelector : mainWindow, WM_SYSCHAR, WPARAM(p.key), LPARAM(1) << 29 | 1);
        // Queued behind the character, Esc ends the loop after that has been handled. It leaves
        // the window standing, so one start serves all four presses.
        PostMessageA(mainWindow, WM_KEYDOWN, VK_ESCAPE, 1);
        EXPECT_EQ(runMessageLoop(), 0);
        ASSERT_EQ(boxes().size(), before + (p.opens ? 1 : 0));
        if (p.opens) {
            EXPECT_EQ(boxes().back().text, aboutText);
        }
    }
}

struct Search {
    DWORD processId;
    HWND found;
};

// Called for each top-level window; returning FALSE once a match is stored stops the enumeration.
// The process id keeps out windows of the same class in other processes, such as the test's own.
BOOL CALLBACK findMainWindow(HWND window, LPARAM into) {
    Search& s = *reinterpret_cast<Search*>(into);
    DWORD owner = 0;
    char name[16] = "";
    GetWindowThreadProcessId(window, &owner);
    GetClassNameA(window, name, sizeof name);
    if (owner == s.processId && std::string(name) == "MAP") s.found = window;
    return s.found == nullptr;
}

// The real program, started in the scratch folder and ended as a user ends it.
DWORD exitCodeOfTilewerk(const std::filesystem::path& folder, UINT message, WPARAM wParam) {
    std::string exe = hostPath(TILEWERK_EXE_PATH);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, folder.string().c_str(), &startup,
                        &process)) {
        ADD_FAILURE() << "cannot start " << exe;
        return DWORD(-1);
    }
    WaitForInputIdle(process.hProcess, 30000);
    Search search{process.dwProcessId, nullptr};
    // At most 600 tries with 50 ms between them, about 30 seconds, since the window may appear
    // some time after the process starts.
    for (int tries = 0; tries < 600 && !search.found; ++tries) {
        EnumWindows(findMainWindow, reinterpret_cast<LPARAM>(&search));
        if (!search.found) Sleep(50);
    }
    EXPECT_NE(search.found, nullptr) << "no main window";
    if (search.found) PostMessageA(search.found, message, wParam, 0);
    // Starts as a value that is not 0, so a run that had to be terminated cannot pass for a clean
    // exit.
    DWORD code = DWORD(-1);
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.hProcess, &code);
    } else {
        ADD_FAILURE() << "still running";
        TerminateProcess(process.hProcess, 99);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

TEST_F(LifecycleTest, TheProgramExitsWithCodeZeroEveryWay) {
    // The folder is the current directory of all three runs, so the palette has to be there before
    // the first one starts.
    copyPaletteInto(folder());
    EXPECT_EQ(exitCodeOfTilewerk(folder(), WM_KEYDOWN, VK_ESCAPE), 0u);
    EXPECT_EQ(exitCodeOfTilewerk(folder(), WM_COMMAND, 105), 0u);
    EXPECT_EQ(exitCodeOfTilewerk(folder(), WM_CLOSE, 0), 0u);
}

}  // namespace
