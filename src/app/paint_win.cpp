#include "app/paint.h"
#include "app/view_surface.h"
#include "map/surface.h"
#include "map/view_state.h"
#include "preview/globe.h"

namespace {

// The "CIV III" preview: a fixed box of the map view, whatever the map's size.
constexpr int civBoxLeft = 44, civBoxTop = 89, civBoxWidth = 228, civBoxHeight = 104;

void paintFlatPreview() {
    clearSurface(viewSurface);
    const SurfaceSize size = surfaceSize(displaySurface);
    // Where the "CIV III" box shrinks a map, the view's default mode (BLACKONWHITE) would
    // AND the pixels it drops into speckles of no terrain colour; whole pixels are dropped.
    SetStretchBltMode(viewSurface, COLORONCOLOR);
    if (previewMode == previewCivBox) {
        stretchDisplaySurface(viewSurface, civBoxLeft, civBoxTop, civBoxWidth, civBoxHeight);
    } else {
        stretchDisplaySurface(viewSurface, 0, 0, size.width * zoomFactor, size.height * zoomFactor);
    }
}

}  // namespace

void paintMainWindow(HWND window) {
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(window, &paint);
    RECT caption{5, 5, 190, 20};
    DrawTextA(context, "Civilization", 12, &caption, DT_CENTER);
    // The previews draw into the view's own context, which shows at once; the paint
    // context reaches only what was invalid.
    if (previewMode == previewGlobe) {
        renderGlobe();
    } else {
        hideGlobeWindow();
        paintFlatPreview();
    }
    EndPaint(window, &paint);
}
