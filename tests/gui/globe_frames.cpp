/*
 * Puts a hook in place of the globe's buffer swap, so that each finished frame is copied to memory
 * before it is shown. Recording has to start before the drawing a test wants to see. The measuring
 * functions work on those copies alone and tell sphere from background by colour.
 */
#include "globe_frames.h"
#include <GL/gl.h>
#include "map/view_state.h"
#include "preview/globe_win.h"

namespace gui_testing {

namespace {

std::vector<Pixels>& frames() {
    static std::vector<Pixels> all;
    return all;
}

// The back buffer holds the whole finished frame until the swap; its rows run bottom-up.
BOOL WINAPI readThenSwap(HDC context) {
    Pixels frame;
    frame.width = viewWidth;
    frame.height = viewHeight;
    std::vector<uint8_t> rgba(size_t(frame.width) * size_t(frame.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    if (!rgba.empty()) glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    frame.colours.resize(size_t(frame.width) * size_t(frame.height));
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Turns the picture top-down: in a view 400 high, y = 0 reads OpenGL's row 399.
            const uint8_t* p = &rgba[(size_t(frame.height - 1 - y) * size_t(frame.width) + size_t(x)) * 4];
            frame.colours[size_t(y) * size_t(frame.width) + size_t(x)] = makeColour(p[0], p[1], p[2]);
        }
    }
    frames().push_back(std::move(frame));
    // The swap leaves the back buffer's contents undefined, so it must follow the read.
    return SwapBuffers(context);
}

}  // namespace

void startRecordingGlobeFrames() {
    frames().clear();
    globeBufferSwap = readThenSwap;
}

const std::vector<Pixels>& globeFrames() {
    return frames();
}

// Returns a copy, which outlasts a later clearing of the list; with no frame the test fails but
// runs on with an empty one.
Pixels lastGlobeFrame() {
    if (frames().empty()) {
        ADD_FAILURE() << "the globe showed no frame";
        return Pixels{};
    }
    return frames().back();
}

bool isBackground(ColourRef c) {
    return c == 0;
}

// Background between the outermost sphere pixels counts too: rows 40 and 59 lit give length 20.
Extent sphereRows(const Pixels& frame, int column) {
    Extent e;
    for (int y = 0; y < frame.height; ++y) {
        if (isBackground(frame.at(column, y))) continue;
        if (e.first < 0) e.first = y;
        e.last = y;
    }
    return e;
}

Extent sphereColumns(const Pixels& frame, int row) {
    Extent e;
    for (int x = 0; x < frame.width; ++x) {
        if (isBackground(frame.at(x, row))) continue;
        if (e.first < 0) e.first = x;
        e.last = x;
    }
    return e;
}

std::vector<ColourRef> spherePixels(const Pixels& frame) {
    std::vector<ColourRef> sphere;
    for (ColourRef c : frame.colours)
        if (!isBackground(c)) sphere.push_back(c);
    return sphere;
}

}  // namespace gui_testing
