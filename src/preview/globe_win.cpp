// The globe's OpenGL: its context and texture, set up once per "3D", and each frame.
#include "preview/globe.h"
#include <GL/glu.h>
#include <cstring>
#include <memory>
#include "map/surface.h"
#include "map/view_state.h"
#include "preview/display_bits.h"
#include "preview/globe_win.h"

HGLRC globeContext = nullptr;
GLuint globeTexture = 0;
BufferSwap globeBufferSwap = SwapBuffers;

namespace {

constexpr GLfloat lightAmbient[4] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr GLfloat lightDiffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
// Given while the model-view matrix is still the identity: a positional light at
// (0, 1, 0) in eye coordinates.
constexpr GLfloat lightPosition[4] = {0.0f, 1.0f, 0.0f, 1.0f};

// The texture is a snapshot of displaySurface as it is now. Without a block there is
// nothing to upload: the sphere is then drawn untextured, white and lit.
void uploadDisplayImage() {
    GlobalBlock block = extractDisplayBits();
    if (!block) {
        glDisable(GL_TEXTURE_2D);
        return;
    }
    BITMAPINFOHEADER header;
    std::memcpy(&header, block.data(), sizeof header);
    // Three bytes a pixel (blue, green, red), rows padded to the unpack alignment of 4,
    // bottom row first. GLU scales sides that are not powers of two before the levels.
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, header.biWidth, header.biHeight, GL_BGR_EXT, GL_UNSIGNED_BYTE,
                      block.data() + displayBitsHeaderSize);
    block.reset();
}

static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40);

// Asks globeSurface for a double-buffered RGBA OpenGL window format of 16 colour and 16
// depth bits. 1 when a format was chosen and set, else 0. A window keeps the first format
// set on it, so a second "3D" may get 0 here and go on with the format already in force.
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

struct QuadricDeleter {
    void operator()(GLUquadric* quadric) const { gluDeleteQuadric(quadric); }
};
using Quadric = std::unique_ptr<GLUquadric, QuadricDeleter>;

// Tessellated anew on each paint: 20 slices by 20 stacks, texture coordinates as GLU's
// sphere makes them, radius the zoom.
void drawSphere() {
    const Quadric quadric(gluNewQuadric());
    if (!quadric) return;
    gluQuadricDrawStyle(quadric.get(), GLU_FILL);
    gluQuadricTexture(quadric.get(), GL_TRUE);
    gluQuadricNormals(quadric.get(), GLU_SMOOTH);
    gluSphere(quadric.get(), double(zoomFactor), 20, 20);
}

}  // namespace

void setUpGlobe() {
    releaseGlobe();
    if (!makeGlobeWindow()) return;
    setGlobePixelFormat();  // a second "3D" keeps the format the first one set
    globeContext = wglCreateContext(globeSurface);
    if (!globeContext) return;
    if (!wglMakeCurrent(globeSurface, globeContext)) {
        // A context that cannot be used is as good as none: nothing would draw with it.
        wglDeleteContext(globeContext);
        globeContext = nullptr;
        return;
    }
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    // The model-view matrix is current from here on; the projection stays the identity.
    glMatrixMode(GL_PROJECTION);
    glMatrixMode(GL_MODELVIEW);
    glGenTextures(1, &globeTexture);
    glBindTexture(GL_TEXTURE_2D, globeTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    uploadDisplayImage();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    glLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, lightDiffuse);
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    requestRepaint();
}

void releaseGlobe() {
    if (!globeContext) return;
    // The texture belongs to the context: deleted while it is still current.
    glDeleteTextures(1, &globeTexture);
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(globeContext);
    globeContext = nullptr;
    globeTexture = 0;
}

void renderGlobe() {
    if (!globeContext) return;
    showGlobeWindow();
    glPushMatrix();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, viewWidth, viewHeight);
    // Multiplied into the model-view matrix, the current one since set-up. Seen from 12
    // units under a 45-degree field, radius 1 spans about a fifth of the view's height.
    gluPerspective(45.0, globeAspect(viewWidth, viewHeight), 1.0, 1000.0);
    glTranslatef(0.0f, 0.0f, -12.0f);
    glRotatef(90.0f, -1.0f, 0.0f, 0.0f);  // the polar axis (z) points up the view
    glRotatef(0.22f, 0.0f, 1.0f, 0.0f);
    glRotatef(globeAngle, 0.0f, 0.0f, 1.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glBindTexture(GL_TEXTURE_2D, globeTexture);
    drawSphere();
    glPopMatrix();
    globeBufferSwap(globeSurface);
}
