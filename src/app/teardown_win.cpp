#include "app/teardown.h"
#include "app/window_proc.h"
#include "map/surface.h"
#include "preview/globe.h"

GlobeRelease globeRelease = releaseGlobe;

void tearDown() {
    DeleteObject(whiteBrush);
    whiteBrush = nullptr;
    // The globe first: its texture was made from the display surface.
    globeRelease();
    releaseSurfaces();
    PostQuitMessage(0);
}
