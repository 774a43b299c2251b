#include "preview/globe.h"
#include <GL/glu.h>
#include <cstring>
#include "map/surface.h"
#include "preview/display_bits.h"
#include "preview/globe_win.h"

HGLRC globeContext = nullptr;
GLuint globeTexture = 0;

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
