#pragma once
// A part of the flat view at a zoom as pixels of its own: what the features are drawn over.
// Each surface pixel becomes a zoom x zoom block, as the window's Standard view and the PNG
// writers scale it.
#include <cstdint>
#include "image/image.h"
#include "map/surface.h"

// view becomes columns left to left + width - 1 and rows top to top + height - 1 of the view
// of surface at zoom; what lies outside the surface is white, the view's background. Its
// memory is kept where it is large enough, so that a picture drawn in bands allocates once.
// Throws std::bad_alloc when the memory cannot be had.
void takeZoomedView(Image& view, const Surface& surface, int32_t zoom, int32_t left, int32_t top, int32_t width,
                    int32_t height);
