#pragma once
#include <cstdint>

// Restores the display from the terrain and marks the chosen player's units and cities,
// as far as the two boxes ask; then requests a repaint.
void refreshOverlays();
