/*
 * Passes a repaint request straight on to the platform layer.
 */
#include "map/repaint.h"
#include "platform/platform.h"

void requestRepaint() {
    platform::requestRepaint();
}
