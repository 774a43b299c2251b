#include "app/window_proc.h"
#include "app/commands.h"
#include "app/input.h"
#include "app/menu_marks.h"
#include "app/paint.h"
#include "app/size_rule.h"
#include "app/teardown.h"
#include "image/colour.h"

HBRUSH whiteBrush = nullptr;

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
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
