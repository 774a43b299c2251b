#pragma once
// The two off-screen map images. terrainSurface holds the clean terrain; displaySurface
// a copy of it with the chosen player's markers, which every preview shows.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "image/image.h"
#include "image/colour.h"

// Pixels are colour references in rows from the top; keeping 24-bit colour exactly makes
// the palette comparison exact whatever the display.
struct Surface {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<ColourRef> pixels;
};

struct SurfaceSize {
    int32_t width;
    int32_t height;
};

extern Surface terrainSurface;
extern Surface displaySurface;

// Both surfaces become one white pixel.
void createSurfaces();
// Whitens the top-left viewWidth x viewHeight rectangle, clipped to the surface.
void clearSurface(Surface& target);
// A blank (black) image of width x height. A size that cannot be made (0, negative,
// beyond isSensibleImageSize, or out of memory) leaves the surface as it was.
void resizeSurface(Surface& target, int64_t width, int64_t height);
// The surface takes the image as its own; its previous image is released.
void adoptSurfaceImage(Surface& target, Image&& image);
// Block copy of width x height pixels from (0, 0) of terrainSurface to (0, 0) of
// displaySurface, clipped to both.
void copyTerrainToDisplay(int64_t width, int64_t height);
SurfaceSize surfaceSize(const Surface& surface);
// invalidColour outside the image.
ColourRef getSurfacePixel(const Surface& surface, int64_t x, int64_t y);
// A position outside the image is ignored.
void setSurfacePixel(Surface& surface, int64_t x, int64_t y, ColourRef colour);
// At exit: frees both images and gives the view's drawing context back.
void releaseSurfaces();
// Asks for one more run of the main window's paint handler; every change of what is
// shown ends with it.
void requestRepaint();
