/*
 * Builds the zoomed terrain first, then draws the marks over it from the same origin, so both line
 * up.
 */
#include "preview/featured_view.h"
#include "preview/feature_marks.h"
#include "preview/zoomed_view.h"

void drawFeaturedView(Image& view, const Surface& surface, const LastEditionScenario& map, int32_t zoom, int32_t left,
                      int32_t top, int32_t width, int32_t height) {
    takeZoomedView(view, surface, zoom, left, top, width, height);
    drawFeatureMarks(view, left, top, map, zoom);
}
