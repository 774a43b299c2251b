#include "preview/globe_win.h"

static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40);

int setGlobePixelFormat() {
    // Everything not named is 0: no alpha, accumulation, stencil or auxiliary buffers,
    // the main plane.
    PIXELFORMATDESCRIPTOR request{};
    request.nSize = sizeof request;
    request.nVersion = 1;
    request.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    request.iPixelType = PFD_TYPE_RGBA;
    request.cColorBits = 16;
    request.cDepthBits = 16;
    request.iLayerType = PFD_MAIN_PLANE;
    const int format = ChoosePixelFormat(globeSurface, &request);
    if (format == 0) return 0;
    return SetPixelFormat(globeSurface, format, &request) ? 1 : 0;
}
