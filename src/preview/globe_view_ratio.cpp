#include "preview/globe_view_ratio.h"
#include <cmath>

float globeAspect(int32_t width, int32_t height) {
    // Stored once, so that the x87 unit of 32-bit Windows rounds its wider quotient to a
    // float, as on every other build.
    volatile float quotient = static_cast<float>(width) / static_cast<float>(height);
    const float aspect = quotient;
    if (aspect == 0.0f || std::isnan(aspect)) return 1.0f;
    return aspect;
}
