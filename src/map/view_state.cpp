/*
 * Holds the start-up values of the shared view settings and puts them back on request.
 */
#include "map/view_state.h"

int32_t viewWidth = 325;
int32_t viewHeight = 325;
int32_t zoomFactor = 1;
int32_t scrollX = 0;
int32_t scrollY = 0;
int32_t previewMode = previewStandard;

void resetViewState() {
    viewWidth = 325;
    viewHeight = 325;
    zoomFactor = 1;
    scrollX = 0;
    scrollY = 0;
    previewMode = previewStandard;
}
