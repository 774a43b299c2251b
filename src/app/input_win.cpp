#include "app/input.h"
#include "map/repaint.h"
#include "preview/globe.h"

namespace {

void turnGlobe(double degrees) {
    // Formed in double precision and kept as a float, as the globe reads it.
    globeAngle = static_cast<float>(static_cast<double>(globeAngle) + degrees);
    requestRepaint();
}

}  // namespace

void applyKeyRule(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_ESCAPE:
        // Nothing is destroyed first: the process ends with the loop.
        PostQuitMessage(0);
        break;
    case VK_LEFT:
        turnGlobe(1.0);
        break;
    case VK_RIGHT:
        turnGlobe(-1.0);
        break;
    default:
        break;
    }
}
