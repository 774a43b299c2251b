// The window the globe draws on: a child of the map view, over the whole of it, shown
// only while the "3D" preview is. Under Wine a window that once had an OpenGL context
// made current on it keeps showing the OpenGL surface over anything GDI draws there, so
// the map view itself would never show a flat preview again; a separate window that is
// hidden gives the view back.
#include "map/view_state.h"
#include "platform/window_handles_win.h"
#include "preview/globe.h"
#include "preview/globe_win.h"

HWND globeWindow = nullptr;
HDC globeSurface = nullptr;

namespace {

const char globeWindowClass[] = "TilewerkGlobe";

LRESULT CALLBACK globeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCHITTEST:
        // Like the map view under it: clicks go on to the main window's click rule.
        return HTTRANSPARENT;
    case WM_ERASEBKGND:
        return 1;  // the frame covers it all
    case WM_PAINT:
        // Nothing to draw here: an uncovered map view is part of the main window's own
        // paint, which draws the frame again. (Asking for one here would loop, as Wine
        // exposes the window anew after each frame.)
        ValidateRect(window, nullptr);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

HINSTANCE instanceOfMapView() {
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(mapView, GWLP_HINSTANCE));
}

}  // namespace

bool makeGlobeWindow() {
    // A new map view (a new start in the same process) needs a window of its own.
    if (globeWindow && IsWindow(globeWindow) && GetParent(globeWindow) == mapView) return globeSurface != nullptr;
    globeWindow = nullptr;
    globeSurface = nullptr;
    if (!mapView) return false;
    const HINSTANCE instance = instanceOfMapView();
    WNDCLASSEXA windowClass{};
    if (!GetClassInfoExA(instance, globeWindowClass, &windowClass)) {
        windowClass = WNDCLASSEXA{};
        windowClass.cbSize = sizeof windowClass;
        // Its own drawing context, kept for the window's life, as OpenGL wants.
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = globeWindowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.lpszClassName = globeWindowClass;
        if (!RegisterClassExA(&windowClass)) return false;
    }
    globeWindow = CreateWindowExA(0, globeWindowClass, "", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, viewWidth, viewHeight,
                                  mapView, nullptr, instance, nullptr);
    if (!globeWindow) return false;
    globeSurface = GetDC(globeWindow);
    return globeSurface != nullptr;
}

void showGlobeWindow() {
    if (!globeWindow) return;
    RECT now{};
    GetClientRect(globeWindow, &now);
    if (IsWindowVisible(globeWindow) && now.right == viewWidth && now.bottom == viewHeight) return;
    SetWindowPos(globeWindow, HWND_TOP, 0, 0, viewWidth, viewHeight, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void hideGlobeWindow() {
    if (globeWindow && IsWindowVisible(globeWindow)) ShowWindow(globeWindow, SW_HIDE);
}
