#include "app/window_proc.h"
#include "app/file_commands.h"
#include "app/input.h"
#include "app/main_window.h"
#include "app/paint.h"
#include "app/scrolling.h"
#include "app/status_line.h"
#include "image/colour.h"
#include "map/surface.h"
#include "map/view_state.h"
#include "platform/platform.h"
#include "preview/globe.h"
#include "preview/overlays.h"
#include "resource.h"

HBRUSH whiteBrush = nullptr;
GlobeRelease globeRelease = releaseGlobe;

namespace {

const char aboutText[] = "Tilewerk File Converter.\nWritten by: the Tilewerk developers";

void showFlat(int32_t mode, int32_t zoom) {
    if (zoom != zoomFactor) {
        keepCentreForZoom(zoom);
        // The tile under the mouse is another one now; the next move names it.
        clearTileStatus();
    }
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

// A menu command, accelerator or control notification: the id in the low word of wParam,
// the notification code in the high word. Unknown ids go to the default procedure.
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
    case IDC_SHOW_FEATURES:
        // The marks are drawn over the view at each paint; the markers stay as they are.
        if (code == BN_CLICKED) requestRepaint();
        return 0;
    case IDM_ABOUT: platform::showInformation(mainWindow, aboutText, "About"); return 0;
    case IDM_EXIT: DestroyWindow(mainWindow); return 0;
    case IDM_LOAD_BITMAP: loadThroughChooser(FileKind::bitmap); return 0;
    case IDM_GENERATE_MAP: generateMap(); return 0;
    case IDM_GENERATE_LATER_MAP: generateLaterMap(); return 0;
    case IDM_GENERATE_MAP_AS: generateMapAs(); return 0;
    case IDM_EXPORT_BITMAP: exportMapAsBitmap(); return 0;
    case IDM_CHECK_MAP: checkMap(); return 0;
    case IDM_LOAD_BIC: loadThroughChooser(FileKind::scenario); return 0;
    case IDM_LOAD_SAVE: loadThroughChooser(FileKind::savedGame); return 0;
    case IDM_STANDARD: showFlat(previewStandard, zoomFactor); return 0;
    case IDM_GLOBE: showGlobe(); return 0;
    case IDM_CIV_BOX: showFlat(previewCivBox, zoomFactor); return 0;
    case IDM_ZOOM_1: showFlat(previewMode, 1); return 0;
    case IDM_ZOOM_2: showFlat(previewMode, 2); return 0;
    case IDM_ZOOM_4: showFlat(previewMode, 4); return 0;
    default: return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    }
}

// The map view fills the client area right of the 200-pixel panel; a client narrower
// than the panel gives the view the whole width, which then lies outside the client.
void applySizeRule(LPARAM clientSize) {
    const int32_t width = LOWORD(clientSize);
    const int32_t height = HIWORD(clientSize);
    viewHeight = height;
    viewWidth = width > 200 ? width - 200 : width;
    // No repaint request: the class styles repaint the whole window after a size change.
    MoveWindow(mapView, 200, 0, viewWidth, height, TRUE);
    fitScrollBars();
}

// Ticks the shown preview and the zoom, as the menu opens.
void markMenu(HMENU menu) {
    const struct {
        UINT command;
        bool marked;
    } marks[] = {
        {IDM_STANDARD, previewMode == previewStandard}, {IDM_GLOBE, previewMode == previewGlobe},
        {IDM_CIV_BOX, previewMode == previewCivBox},    {IDM_ZOOM_1, zoomFactor == 1},
        {IDM_ZOOM_2, zoomFactor == 2},                  {IDM_ZOOM_4, zoomFactor == 4},
    };
    for (const auto& mark : marks) {
        CheckMenuItem(menu, mark.command, MF_BYCOMMAND | (mark.marked ? MF_CHECKED : MF_UNCHECKED));
    }
}

// On the main window's destruction: frees the brush, the globe and the surfaces, and
// posts the quit message with code 0.
void tearDown() {
    DeleteObject(whiteBrush);
    whiteBrush = nullptr;
    // The globe first: its texture was made from the display surface.
    globeRelease();
    releaseSurfaces();
    PostQuitMessage(0);
}

}  // namespace

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        LOGBRUSH solidWhite{BS_SOLID, whiteColour, 0};
        whiteBrush = CreateBrushIndirect(&solidWhite);
        break;  // and on to the default procedure
    }
    case WM_COMMAND:
        return runCommand(window, wParam, lParam);
    case WM_PAINT:
        paintMainWindow(window);
        return 0;
    case WM_SIZE:
        applySizeRule(lParam);
        return 0;
    case WM_KEYDOWN:
        applyKeyRule(wParam);
        return 0;
    case WM_INITMENU:
        markMenu(reinterpret_cast<HMENU>(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        // The controls keep their own text colours; only the background is ours.
        return reinterpret_cast<LRESULT>(whiteBrush);
    case WM_LBUTTONDOWN:
        applyClickRule(wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
        applyReleaseRule();
        return 0;
    case WM_DESTROY:
        tearDown();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (scrollByBar(message, wParam, lParam)) return 0;
        break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        if (scrollByWheel(message, wParam, lParam)) {
            // Another tile lies under the mouse now.
            POINT at{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
            ScreenToClient(window, &at);
            showTileStatusAt(MAKELPARAM(at.x, at.y));
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        showTileStatusAt(lParam);
        return 0;
    case WM_MOUSELEAVE:
        clearTileStatus();
        return 0;
    case WM_DROPFILES:
        openDroppedFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
