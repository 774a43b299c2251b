#pragma once
#include <cstdint>

// Set to 1 whenever a label is drawn; the window clears it when the button is released.
extern int32_t labelShown;

// Draw the labels of the units, and of the city, on tile (x, y) into the map view.
void labelUnits(int32_t x, int32_t y);
void labelCity(int32_t x, int32_t y);
