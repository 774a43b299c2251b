#include <GL/glu.h>
#include <memory>
#include "map/view_state.h"
#include "preview/globe.h"
#include "preview/globe_view_ratio.h"
#include "preview/globe_win.h"

BufferSwap globeBufferSwap = SwapBuffers;

namespace {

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
