// Shows the window through its previews and saves a picture of the whole window after
// each, as 24-bit bitmaps (tools/screenshots.sh turns them into PNGs): the flat previews
// of a terrain bitmap, then a saved game made on the same terrain with the markers of a
// player, a tile's labels, and the globe at each zoom.
// Usage, in a folder with the palette image: tilewerk_screenshots MAP.bmp OUT_DIR
#include <windows.h>
#include <commdlg.h>
#include <GL/gl.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include "app/file_chooser.h"
#include "app/gdi_handles.h"
#include "app/main_window.h"
#include "image/bmp_decoder.h"
#include "image/bmp_encoder.h"
#include "map/view_state.h"
#include "preview/globe_win.h"
#include "screenshot_game.h"

namespace {

std::string nextChoice;
// The globe's last frame, rows from the top.
Image globeFrame;

BOOL APIENTRY chooseNextFile(LPOPENFILENAMEA record) {
    if (nextChoice.size() >= record->nMaxFile) return FALSE;
    std::memcpy(record->lpstrFile, nextChoice.c_str(), nextChoice.size() + 1);
    return TRUE;
}

// Under Wine the OpenGL output of a child window does not reach the window's pixels that
// a picture is copied from, so each frame is kept as it goes to the swap and laid into the
// picture where the map view is.
BOOL WINAPI keepFrameThenSwap(HDC context) {
    globeFrame = Image{viewWidth, viewHeight, std::vector<uint32_t>(size_t(viewWidth) * size_t(viewHeight))};
    std::vector<uint8_t> rgba(globeFrame.pixels.size() * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    if (!rgba.empty()) glReadPixels(0, 0, viewWidth, viewHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int y = 0; y < viewHeight; ++y) {
        for (int x = 0; x < viewWidth; ++x) {
            const uint8_t* p = &rgba[(size_t(viewHeight - 1 - y) * size_t(viewWidth) + size_t(x)) * 4];
            globeFrame.pixels[size_t(y) * size_t(viewWidth) + size_t(x)] = makeColour(p[0], p[1], p[2]);
        }
    }
    return SwapBuffers(context);
}

void pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void send(WORD command) {
    SendMessageA(mainWindow, WM_COMMAND, command, 0);
    pump();
}

void layGlobeFrameInto(Image& picture, HWND window) {
    if (previewMode != previewGlobe || globeFrame.pixels.empty()) return;
    RECT frame{};
    GetWindowRect(window, &frame);
    POINT view{0, 0};
    ClientToScreen(mapView, &view);
    const int left = view.x - frame.left, top = view.y - frame.top;
    for (int y = 0; y < globeFrame.height && top + y < picture.height; ++y) {
        for (int x = 0; x < globeFrame.width && left + x < picture.width; ++x) {
            picture.pixels[size_t(top + y) * size_t(picture.width) + size_t(left + x)] =
                globeFrame.pixels[size_t(y) * size_t(globeFrame.width) + size_t(x)];
        }
    }
}

// The window with its frame and menu, as its own drawing context holds it.
Image pictureOfWindow(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    Image picture{r.right - r.left, r.bottom - r.top, {}};
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.width, -picture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const HDC source = GetWindowDC(window);
    const HDC memory = CreateCompatibleDC(source);
    void* bits = nullptr;
    const GdiObject<HBITMAP> dib(CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    {
        const Selection inPlace(memory, dib.get());
        BitBlt(memory, 0, 0, picture.width, picture.height, source, 0, 0, SRCCOPY);
        GdiFlush();
        const auto* rgb = static_cast<const uint32_t*>(bits);
        picture.pixels.resize(size_t(picture.width) * size_t(picture.height));
        for (size_t i = 0; i < picture.pixels.size(); ++i) {
            const uint32_t c = rgb[i];
            picture.pixels[i] = ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
        }
    }
    DeleteDC(memory);
    ReleaseDC(window, source);
    layGlobeFrameInto(picture, window);
    return picture;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return !bytes.empty() && bool(out);
}

std::optional<Image> readMap(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeBmp(bytes.data(), bytes.size());
}

class Shots {
public:
    explicit Shots(std::string outDir) : outDir_(std::move(outDir)) {}
    void take(const char* name) {
        const std::string path = outDir_ + "/" + name + ".bmp";
        if (writeFile(path, encodeBmp24(pictureOfWindow(mainWindow)))) {
            std::printf("%s\n", path.c_str());
        } else {
            std::fprintf(stderr, "tilewerk_screenshots: cannot write %s\n", path.c_str());
            status_ = 1;
        }
    }
    int status() const { return status_; }

private:
    std::string outDir_;
    int status_ = 0;
};

void choosePlayer(const char* number) {
    const LRESULT at = SendMessageA(playerSelector, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(number));
    SendMessageA(playerSelector, CB_SETCURSEL, WPARAM(at), 0);
    SendMessageA(mainWindow, WM_COMMAND, MAKEWPARAM(1, CBN_SELCHANGE), LPARAM(playerSelector));
    SendMessageA(showUnitsBox, BM_CLICK, 0, 0);
    SendMessageA(showCitiesBox, BM_CLICK, 0, 0);
    pump();
}

void showSavedGame(Shots& shots, const std::string& gamePath) {
    nextChoice = gamePath;
    send(32775);  // "Load Save File"
    send(32782);  // "x2"
    choosePlayer("1");
    shots.take("save-markers-x2");
    const int z = zoomFactor;
    const LPARAM onTile = MAKELPARAM(200 + screenshots::labelledTile.x * z, screenshots::labelledTile.y * z);
    SendMessageA(mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, onTile);
    shots.take("save-label-x2");
    SendMessageA(mainWindow, WM_LBUTTONUP, 0, onTile);
    pump();
    const struct {
        const char* name;
        WORD zoom;
    } globes[] = {{"globe-x1", 32781}, {"globe-x2", 32782}, {"globe-x4", 32783}};
    send(32778);  // "3D"
    for (const auto& globe : globes) {
        send(globe.zoom);
        shots.take(globe.name);
    }
}

}  // namespace

// A whole path for one given relative to the folder the tool starts in: loading a map makes
// its folder the current one, as the window does for every file chosen.
std::string wholePathOf(const char* path) {
    char whole[MAX_PATH];
    const DWORD length = GetFullPathNameA(path, MAX_PATH, whole, nullptr);
    return length > 0 && length < MAX_PATH ? std::string(whole) : std::string(path);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tilewerk_screenshots MAP.bmp OUT_DIR\n");
        return 2;
    }
    const std::string mapPath = wholePathOf(argv[1]);
    Shots shots(wholePathOf(argv[2]));
    const std::string gamePath = wholePathOf("screenshots-game.sav");
    openFileDialog = chooseNextFile;
    globeBufferSwap = keepFrameThenSwap;
    const std::optional<Image> map = readMap(mapPath);
    if (!map) {
        std::fprintf(stderr, "tilewerk_screenshots: cannot read %s\n", mapPath.c_str());
        return 1;
    }
    if (!startMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL)) return 1;
    pump();
    const struct {
        const char* name;
        WORD commands[2];  // 0: none
    } flatShots[] = {
        {"standard-x1", {32771, 0}},  // "Load Bitmap"
        {"standard-x2", {32782, 0}},
        {"standard-x4", {32783, 0}},
        {"civ3-box", {32781, 32779}},  // "x1", then "CIV III"
    };
    nextChoice = mapPath;
    for (const auto& shot : flatShots) {
        for (WORD command : shot.commands) {
            if (command) send(command);
        }
        shots.take(shot.name);
    }
    // What "Generate Map As..." would place on the bitmap with the options it offers.
    send(32777);  // "Standard"
    send(32782);  // "x2"
    SendMessageA(showFeaturesBox, BM_CLICK, 0, 0);
    pump();
    shots.take("standard-features-x2");
    SendMessageA(showFeaturesBox, BM_CLICK, 0, 0);
    pump();
    // Made after start-up, which loads the palette its terrain is classified by.
    if (!writeFile(gamePath, screenshots::gameOnMap(*map))) {
        std::fprintf(stderr, "tilewerk_screenshots: cannot write %s\n", gamePath.c_str());
        return 1;
    }
    showSavedGame(shots, gamePath);
    DeleteFileA(gamePath.c_str());
    DestroyWindow(mainWindow);
    pump();
    return shots.status();
}
