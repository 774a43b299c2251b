#pragma once
// The part of the flat view the window shows, with a last-edition scenario's marks drawn
// over it: what the Standard view hands to the screen while "Show Features" is ticked.
// Only that part is built and only the tiles that reach it are visited, so that the cost
// follows the view's size, not the map's.
#include <cstdint>
#include "gamefiles/last_edition_scenario.h"
#include "image/image.h"
#include "map/surface.h"

// view becomes the view of surface at zoom from view pixel (left, top), width x height, with
// map's marks over it (takeZoomedView, drawFeatureMarks). Throws std::bad_alloc when the
// memory cannot be had.
void drawFeaturedView(Image& view, const Surface& surface, const LastEditionScenario& map, int32_t zoom, int32_t left,
                      int32_t top, int32_t width, int32_t height);
