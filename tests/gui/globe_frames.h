#pragma once
// The globe's frames as the map view shows them. Under Wine the OpenGL output of a child
// window never reaches its GDI pixels (capture() sees the flat preview underneath), so
// the frame is read from the back buffer at the moment renderGlobe hands it to the swap.
#include <vector>
#include "window_test_support.h"

namespace gui_testing {

// Every frame the globe showed since the last call, oldest first.
void startRecordingGlobeFrames();
const std::vector<Pixels>& globeFrames();
// The last frame; fails the test when there is none.
Pixels lastGlobeFrame();

// What a frame shows: the sphere is everything not black, the background being black.
bool isBackground(ColourRef c);
struct Extent {
    int first = -1, last = -1;  // -1: nothing
    int length() const { return first < 0 ? 0 : last - first + 1; }
    double centre() const { return (first + last) / 2.0; }
};
Extent sphereRows(const Pixels& frame, int column);
Extent sphereColumns(const Pixels& frame, int row);
std::vector<ColourRef> spherePixels(const Pixels& frame);

}  // namespace gui_testing
