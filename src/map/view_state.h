#pragma once
#include <cstdint>

// What the previews share: the map view's size, the flat view's magnification and
// which preview is shown.
extern int32_t viewWidth;    // pixels; follows the main window's client width less the panel
extern int32_t viewHeight;   // pixels
extern int32_t zoomFactor;   // 1, 2 or 4
// How far the Standard view is scrolled, in view pixels from the map's top-left corner: map
// pixel (x, y) shows at view pixel (x * zoomFactor - scrollX, y * zoomFactor - scrollY).
// 0 while the map fits the view, so that the flat view's formulas hold as they stand.
extern int32_t scrollX;
extern int32_t scrollY;

enum PreviewMode : int32_t { previewStandard = 0, previewGlobe = 1, previewCivBox = 2 };
extern int32_t previewMode;  // one of PreviewMode

// Back to the values at start-up (for tests, which run many starts in one process).
void resetViewState();
