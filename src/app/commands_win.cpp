#include "app/commands.h"
#include <string>
#include "app/file_chooser.h"
#include "app/main_window.h"
#include "app/view_surface.h"
#include "gamefiles/saved_game_reader.h"
#include "gamefiles/scenario_reader.h"
#include "map/surface.h"
#include "map/view_state.h"
#include "platform/platform.h"
#include "preview/globe.h"
#include "preview/overlays.h"
#include "resource.h"
#include "scenario/bitmap_import.h"
#include "biq/later_scenario_writer.h"
#include "map/map_size.h"
#include "scenario/scenario_writer.h"

namespace {

const char aboutText[] = "Tilewerk File Converter.\nWritten by: the Tilewerk developers";

// A fresh, empty path buffer every time, so the chooser never starts from an old name.
// A chosen file switches to the Standard preview before the loader runs, whatever it finds.
void loadChosenFile(const char* filter, void (*loader)(const std::string&)) {
    char path[pathBufferSize] = {};
    if (!chooseFile(path, filter, pathBufferSize, mainWindow)) return;
    previewMode = previewStandard;
    loader(path);
}

// The import refuses a bitmap of another size and one that cannot be read or loaded alike,
// with the one message.
void importBitmap(const std::string& path) {
    if (importBitmapFromFile(path).refusal != BitmapRefusal::none)
        platform::showInformation(noOwner, mapSizeRefusalText, mapSizeRefusalCaption);
}

void generateMap() {
    // Relative: the file goes into the working directory current at this moment.
    char outputFileName[pathBufferSize] = "Tilewerk Output.bic";
    if (mapSizeIndex != -1) writeScenario(outputFileName);
}

// The last edition takes any even size within its limits, so, unlike "Generate Map", this
// does not ask for one of the six map sizes: it writes whatever map terrainSurface holds,
// the one the view shows; a loaded game file's map as the file holds it, with its own
// world size, wrap and polar ice (writeLaterScenario). It does nothing, silently, where the
// writer refuses: before any map is loaded (the start-up surface is one pixel), and for a
// game file's map whose size is outside the limits (an odd side, a side below 16, 65,536
// tiles or more). After a refused bitmap the view keeps the earlier map, and that map is
// what is written.
void generateLaterMap() {
    char outputFileName[pathBufferSize] = "Tilewerk Output.biq";
    writeLaterScenario(outputFileName);
}

void showFlat(int32_t mode, int32_t zoom) {
    previewMode = mode;
    zoomFactor = zoom;
    clearSurface(viewSurface);
    requestRepaint();
}

void showGlobe() {
    previewMode = previewGlobe;
    setUpGlobe();
    requestRepaint();
}

}  // namespace

LRESULT runCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    const WORD code = HIWORD(wParam);
    switch (LOWORD(wParam)) {
    case IDC_PLAYER_SELECTOR:
        if (code == CBN_SELCHANGE) refreshOverlays();
        return 0;
    case IDC_SHOW_UNITS:
    case IDC_SHOW_CITIES:
        if (code == BN_CLICKED) refreshOverlays();
        return 0;
    case IDM_ABOUT: platform::showInformation(mainWindow, aboutText, "About"); return 0;
    case IDM_EXIT: DestroyWindow(mainWindow); return 0;
    case IDM_LOAD_BITMAP: loadChosenFile(bitmapFilter, importBitmap); return 0;
    case IDM_GENERATE_MAP: generateMap(); return 0;
    case IDM_GENERATE_LATER_MAP: generateLaterMap(); return 0;
    case IDM_LOAD_BIC: loadChosenFile(scenarioFilter, readScenario); return 0;
    case IDM_LOAD_SAVE: loadChosenFile(savedGameFilter, readSavedGame); return 0;
    case IDM_STANDARD: showFlat(previewStandard, zoomFactor); return 0;
    case IDM_GLOBE: showGlobe(); return 0;
    case IDM_CIV_BOX: showFlat(previewCivBox, zoomFactor); return 0;
    case IDM_ZOOM_1: showFlat(previewMode, 1); return 0;
    case IDM_ZOOM_2: showFlat(previewMode, 2); return 0;
    case IDM_ZOOM_4: showFlat(previewMode, 4); return 0;
    default: return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    }
}
