// Shows the window through its flat previews and saves a picture of the whole window
// after each, as 24-bit bitmaps (tools/screenshots.sh turns them into PNGs).
// Usage, in a folder with the palette image: tilewerk_screenshots MAP.bmp OUT_DIR
#include <windows.h>
#include <commdlg.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include "app/file_chooser.h"
#include "app/gdi_handles.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "image/bmp_encoder.h"

namespace {

std::string chosenMap;

BOOL APIENTRY chooseTheMap(LPOPENFILENAMEA record) {
    if (chosenMap.size() >= record->nMaxFile) return FALSE;
    std::memcpy(record->lpstrFile, chosenMap.c_str(), chosenMap.size() + 1);
    return TRUE;
}

void pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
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
    return picture;
}

bool save(const Image& picture, const std::string& path) {
    const std::vector<uint8_t> bytes = encodeBmp24(picture);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return !bytes.empty() && bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tilewerk_screenshots MAP.bmp OUT_DIR\n");
        return 2;
    }
    chosenMap = argv[1];
    const std::string outDir = argv[2];
    openFileDialog = chooseTheMap;
    if (!startMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL)) return 1;
    pump();
    const struct {
        const char* name;
        WORD commands[2];  // 0: none
    } shots[] = {
        {"standard-x1", {32771, 0}},  // "Load Bitmap"
        {"standard-x2", {32782, 0}},
        {"standard-x4", {32783, 0}},
        {"civ3-box", {32781, 32779}},  // "x1", then "CIV III"
    };
    int status = 0;
    for (const auto& shot : shots) {
        for (WORD command : shot.commands) {
            if (command) SendMessageA(mainWindow, WM_COMMAND, command, 0);
        }
        pump();
        const std::string path = outDir + "/" + shot.name + ".bmp";
        if (save(pictureOfWindow(mainWindow), path)) {
            std::printf("%s\n", path.c_str());
        } else {
            std::fprintf(stderr, "tilewerk_screenshots: cannot write %s\n", path.c_str());
            status = 1;
        }
    }
    DestroyWindow(mainWindow);
    pump();
    return status;
}
