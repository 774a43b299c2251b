#include "cli/map_found.h"
#include "map/surface.h"

bool mapWasFound() {
    const SurfaceSize size = surfaceSize(displaySurface);
    return size.width > 1 || size.height > 1;
}
