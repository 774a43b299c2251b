#pragma once
// Keys and the left mouse button over the main window.
#include <windows.h>
#include <cstdint>

// Esc ends the message loop at once; Left and Right turn the globe by a degree.
void applyKeyRule(WPARAM virtualKey);

// The map position under a client point of the main window, as the flat view at
// zoomFactor places it, scrolled by (scrollX, scrollY): ((x - 200 + scrollX) / zoom,
// (y + scrollY) / zoom), truncating toward zero.
struct MapPosition {
    int32_t x;
    int32_t y;
};
MapPosition mapPositionAt(LPARAM clientPoint);

// The left button alone (no other button, neither Shift nor Ctrl) labels the tile under
// it, as far as the two boxes are ticked. Any press on the map view also gives the
// keyboard focus back to the main window.
void applyClickRule(WPARAM buttons, LPARAM clientPoint);
// The release removes the labels with one more paint.
void applyReleaseRule();

// What the click rule labels with: labelUnits and labelCity. Tests put recorders here.
using TileLabeller = void (*)(int32_t x, int32_t y);
extern TileLabeller unitLabeller;
extern TileLabeller cityLabeller;
