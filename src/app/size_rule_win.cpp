#include "app/size_rule.h"
#include "app/main_window.h"
#include "map/view_state.h"

void applySizeRule(LPARAM clientSize) {
    const int32_t width = LOWORD(clientSize);
    const int32_t height = HIWORD(clientSize);
    viewHeight = height;
    viewWidth = width > 200 ? width - 200 : width;
    // No repaint request: the class styles repaint the whole window after a size change.
    MoveWindow(mapView, 200, 0, viewWidth, height, TRUE);
}
