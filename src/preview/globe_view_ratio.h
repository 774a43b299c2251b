#pragma once
#include <cstdint>

// The globe's aspect ratio for a map view of width x height pixels, divided in floating
// point. A quotient of zero or not a number (a view 0 wide, whatever its height) gives
// 1; a view 0 high and wider than that gives an infinite quotient, passed on as it is.
float globeAspect(int32_t width, int32_t height);
