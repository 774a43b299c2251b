#pragma once
// The "3D" preview: the display image wrapped round a lit sphere (Windows, OpenGL).

// Spin about the polar axis in degrees; the arrow keys change it, nothing wraps it.
extern float globeAngle;

void setUpGlobe();
void renderGlobe();
void releaseGlobe();
// The flat previews draw on the map view itself: the globe's window goes out of the way.
void hideGlobeWindow();
