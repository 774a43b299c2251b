#pragma once
// A terrain bitmap completed by a mirror plan (mirror_plan.h): each tile's pixel pair takes
// the pixel pair of the tile it comes from, both pixels as they are and in their order, so
// that every colour, the palette's or not, survives and only the tiles move.
#include "map/mirror_plan.h"
#include "map/surface.h"

// The bitmap must have the plan's size.
Surface mirroredSurface(const Surface& map, const MirrorPlan& plan);
