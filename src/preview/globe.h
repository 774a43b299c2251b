#pragma once
// The "3D" preview: the display image wrapped round a lit sphere (Windows, OpenGL).

// Spin about the polar axis in degrees; the arrow keys change it, nothing wraps it.
extern float globeAngle;

void setUpGlobe();
void renderGlobe();
void releaseGlobe();
