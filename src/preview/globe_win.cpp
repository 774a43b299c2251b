#include "preview/globe.h"

// The OpenGL globe comes in its own change. Until then "3D" draws nothing over the view,
// and there is nothing to free.
void setUpGlobe() {}
void renderGlobe() {}
void releaseGlobe() {}
