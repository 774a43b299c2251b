#pragma once
#include <cstdint>

// What the previews share: the map view's size, the flat view's magnification and
// which preview is shown.
inline int32_t viewWidth = 325;   // pixels; follows the main window's client width less the panel
inline int32_t viewHeight = 325;  // pixels
inline int32_t zoomFactor = 1;    // 1, 2 or 4
// How far the Standard view is scrolled, in view pixels from the map's top-left corner: map
// pixel (x, y) shows at view pixel (x * zoomFactor - scrollX, y * zoomFactor - scrollY).
// 0 while the map fits the view, so that the flat view's formulas hold as they stand.
inline int32_t scrollX = 0;
inline int32_t scrollY = 0;

enum PreviewMode : int32_t { previewStandard = 0, previewGlobe = 1, previewCivBox = 2 };
inline int32_t previewMode = previewStandard;  // one of PreviewMode

// Back to the values at start-up (for tests, which run many starts in one process).
inline void resetViewState() {
    viewWidth = 325;
    viewHeight = 325;
    zoomFactor = 1;
    scrollX = 0;
    scrollY = 0;
    previewMode = previewStandard;
}
