// "Show Features" on the Standard view: a loaded last-edition scenario's own features, and
// for a loaded bitmap what "Generate Map As..." would place, compared with the command line's
// preview of the same bitmap (tilewerk-cli render MAP.bmp --edition last --show-features),
// which comes through the same build and reader. Unticked, the view is as it was.
#include <wincodec.h>
#include <set>
#include <sstream>
#include "app/main_window.h"
#include "app/scrolling.h"
#include "game_file_window_support.h"
#include "map/view_state.h"

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {

constexpr WORD loadBicCommand = 32773, zoom1Command = 32781, zoom2Command = 32782, zoom4Command = 32783;
constexpr int32_t side = 20;
constexpr uint8_t grassCode = 0x11;

struct Tile {
    int32_t x, y;
};

// The record of tile (x, y), x + y even: rows of side / 2 tiles.
size_t recordOf(Tile t) { return size_t(t.y) * size_t(side / 2) + size_t(t.x / 2); }

// A resource, a goody hut, a start location and a river's SE edge, on grassland, apart.
constexpr Tile resourceTile{4, 2}, hutTile{10, 6}, startTile{14, 10}, riverTile{6, 12};

std::vector<uint8_t> scenarioOfFourFeatures() {
    return lastEditionScenario(side, side, std::vector<uint8_t>(size_t(side / 2) * side, grassCode), 0, 5,
                               {{recordOf(resourceTile), {0, 0, 0, 0}},
                                {recordOf(hutTile), {-1, 0x20, 0, 0}},
                                {recordOf(startTile), {-1, 0, 0x08, 0}},
                                {recordOf(riverTile), {-1, 0, 0, 0x08}}});
}

// Whether view pixel (x, y) lies on tile t at the zoom or on a tile beside it: within the
// tile's 2z x z rectangle grown by a tile each way.
bool onOrBeside(Tile t, int x, int y, int zoom) {
    return x >= (t.x - 2) * zoom && x < (t.x + 4) * zoom && y >= (t.y - 1) * zoom && y < (t.y + 2) * zoom;
}

bool onTile(Tile t, int x, int y, int zoom) {
    return x >= t.x * zoom && x < (t.x + 2) * zoom && y >= t.y * zoom && y < (t.y + 1) * zoom;
}

class ShowFeaturesTest : public WindowTest {
protected:
    void click(HWND box) {
        SendMessageA(box, BM_CLICK, 0, 0);
        pump();
    }
};

TEST_F(ShowFeaturesTest, TickingMarksOnlyTheFeatureTilesAndUntickingRestoresTheView) {
    start();
    writeFile("four.biq", scenarioOfFourFeatures());
    loadThrough(loadBicCommand, "four.biq");
    for (const WORD zoomCommand : {zoom1Command, zoom2Command, zoom4Command}) {
        command(zoomCommand);
        pump();
        const int zoom = zoomFactor;
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        const Pixels plain = capture(mapView);
        click(showFeaturesBox);
        ASSERT_EQ(SendMessageA(showFeaturesBox, BM_GETCHECK, 0, 0), BST_CHECKED);
        const Pixels marked = capture(mapView);
        ASSERT_EQ(marked.colours.size(), plain.colours.size());
        const Tile features[] = {resourceTile, hutTile, startTile, riverTile};
        int strayChanges = 0;
        int changedOn[4] = {};
        std::ostringstream firstStray;
        for (int y = 0; y < plain.height; ++y) {
            for (int x = 0; x < plain.width; ++x) {
                if (marked.at(x, y) == plain.at(x, y)) continue;
                bool nearby = false;
                for (int f = 0; f < 4; ++f) {
                    nearby = nearby || onOrBeside(features[f], x, y, zoom);
                    changedOn[f] += onTile(features[f], x, y, zoom);
                }
                if (!nearby && strayChanges++ == 0) firstStray << "(" << x << ", " << y << ")";
            }
        }
        EXPECT_EQ(strayChanges, 0) << "changed away from every feature tile, the first at " << firstStray.str();
        for (int f = 0; f < 3; ++f) EXPECT_GT(changedOn[f], 0) << "no mark on feature " << f;
        // At x1 to x4 a start fills its tile.
        EXPECT_EQ(changedOn[2], 2 * zoom * zoom);
        // A river's SE edge is one row along the right half of the tile's bottom side: the
        // top row of the tile below it.
        for (int x = (riverTile.x + 1) * zoom; x < (riverTile.x + 2) * zoom; ++x) {
            const int y = (riverTile.y + 1) * zoom;
            EXPECT_NE(marked.at(x, y), plain.at(x, y)) << "no river at (" << x << ", " << y << ")";
        }
        click(showFeaturesBox);
        const Pixels again = capture(mapView);
        EXPECT_TRUE(again.colours == plain.colours) << "unticked, the view is not what it was";
    }
}

// A bitmap without a features bitmap beside it: nothing was placed before the dialog, so the
// defaults place resources, starts and huts. The marks are no scenario's, so a map without
// a start location on the view would show nothing: the test asks for one.
struct PngPixels {
    int width = 0, height = 0;
    std::vector<ColourRef> colours;
    ColourRef at(int x, int y) const { return colours[size_t(y) * size_t(width) + size_t(x)]; }
};

// The picture of a PNG file through the system's codec; empty when it cannot be read.
PngPixels readPng(const fs::path& path) {
    PngPixels picture;
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* factory = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    const std::wstring name = path.wstring();
    UINT width = 0, height = 0;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   reinterpret_cast<void**>(&factory))) &&
        SUCCEEDED(factory->CreateDecoderFromFilename(name.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnLoad,
                                                     &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter->GetSize(&width, &height))) {
        std::vector<uint8_t> bgra(size_t(width) * height * 4);
        if (SUCCEEDED(converter->CopyPixels(nullptr, width * 4, UINT(bgra.size()), bgra.data()))) {
            picture.width = int(width);
            picture.height = int(height);
            for (size_t i = 0; i < size_t(width) * height; ++i) {
                picture.colours.push_back(makeColour(bgra[4 * i + 2], bgra[4 * i + 1], bgra[4 * i]));
            }
        }
    }
    for (IUnknown* object : std::initializer_list<IUnknown*>{converter, frame, decoder, factory})
        if (object) object->Release();
    if (SUCCEEDED(com)) CoUninitialize();
    return picture;
}

// Runs the console program in folder; its exit code, or -1 when it did not run.
int runConsoleProgram(const fs::path& folder, const std::string& arguments) {
    const std::string exe = hostPath(TILEWERK_CLI_EXE_PATH);
    std::string line = "\"" + exe + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        folder.string().c_str(), &startup, &process)) {
        return -1;
    }
    DWORD code = DWORD(-1);
    if (WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &code);
    else TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(code);
}

TEST_F(ShowFeaturesTest, ABitmapShowsTheMarksOfTheCommandLinesPreview) {
    start();
    fs::copy_file(fs::path(hostPath(TILEWERK_DATA_DIR)) / "samples" / "island-100.bmp", folder() / "island.bmp");
    copyPaletteInto(folder());
    for (const int zoom : {2, 4}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        const std::string z = std::to_string(zoom);
        ASSERT_EQ(runConsoleProgram(folder(), "render island.bmp --edition last --show-features --zoom " + z +
                                                  " -o marked" + z + ".png"),
                  0);
        ASSERT_EQ(runConsoleProgram(folder(), "render island.bmp --edition last --zoom " + z + " -o plain" + z + ".png"),
                  0);
        const PngPixels marks = readPng(folder() / ("marked" + z + ".png"));
        const PngPixels terrain = readPng(folder() / ("plain" + z + ".png"));
        ASSERT_EQ(marks.width, 100 * zoom);
        ASSERT_EQ(terrain.width, marks.width);

        chooseNext("island.bmp");
        command(32771);
        command(zoom == 2 ? zoom2Command : zoom4Command);
        pump();
        const Pixels plain = capture(mapView);
        click(showFeaturesBox);
        const Pixels shown = capture(mapView);
        click(showFeaturesBox);
        // Only the page the scrollbars leave shows the map: at x4 the 100 x 100 map is larger
        // than the view, and the bars lie over its right and bottom edges.
        const ScrollLayout& page = currentScrollLayout();
        const int width = std::min({plain.width, marks.width, int(page.pageWidth)});
        const int height = std::min({plain.height, marks.height, int(page.pageHeight)});
        int marked = 0, differ = 0;
        std::ostringstream first;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // A pixel the window's marks changed, or one the command line's marks drew, is
                // a mark's pixel: the two agree on it.
                const bool window = shown.at(x, y) != plain.at(x, y), preview = marks.at(x, y) != terrain.at(x, y);
                if (!window && !preview) continue;
                ++marked;
                if (shown.at(x, y) != marks.at(x, y) && differ++ == 0) first << "(" << x << ", " << y << ")";
            }
        }
        EXPECT_GT(marked, 0) << "no marks in sight";
        EXPECT_EQ(differ, 0) << "of " << marked << " mark pixels, the first that differs at " << first.str();
        // Where neither drew a mark, the window shows the bitmap as it does unticked.
        EXPECT_TRUE(capture(mapView).colours == plain.colours);
    }
}

}  // namespace
