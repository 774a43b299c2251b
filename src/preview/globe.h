#pragma once
// The "3D" preview: the display image wrapped round a lit sphere (Windows, OpenGL).
#include <cmath>
#include <cstdint>

// Spin about the polar axis in degrees; the arrow keys change it, nothing wraps it.
inline float globeAngle = 0.0f;

void setUpGlobe();
void renderGlobe();
void releaseGlobe();
// The flat previews draw on the map view itself: the globe's window goes out of the way.
void hideGlobeWindow();

// The globe's aspect ratio for a map view of width x height pixels, divided in floating
// point. A quotient of zero or not a number (a view 0 wide, whatever its height) gives
// 1; a view 0 high and wider than that gives an infinite quotient, passed on as it is.
// Portable, so that the native tests check it.
inline float globeAspect(int32_t width, int32_t height) {
    // Stored once, so that the x87 unit of 32-bit Windows rounds its wider quotient to a
    // float, as on every other build.
    volatile float quotient = static_cast<float>(width) / static_cast<float>(height);
    const float aspect = quotient;
    if (aspect == 0.0f || std::isnan(aspect)) return 1.0f;
    return aspect;
}
