#pragma once
// Symmetric placement (FeatureChoices::symmetry): each kind of feature is placed on the
// source part of the mirror plan (map/mirror_plan.h) alone and then mirrored with the map
// (mirrored_features.h). What the steps need beside the plan is here.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "map/mirror_plan.h"

// Per tile, true where placement on the source part may not put a feature: outside the part,
// and on a tile that one of the plan's maps sends onto itself (on an axis). A feature there
// would be its own image, so the parts would not hold equal counts, and a start there would
// make a set of one.
std::vector<bool> outsideSourceParts(const MirrorPlan& plan);

// Tiles of the source part whose images lie closer than `distance` to them: a start there
// would be too close to its own image across the axis (with a half turn, or to the image of
// another start near the axis).
std::vector<bool> nearOwnImages(const MirrorPlan& plan, int32_t distance);

// The tiles and all their images, in record order, each once.
std::vector<size_t> withImages(const MirrorPlan& plan, const std::vector<size_t>& tiles);

// How many parts the plan's axis cuts the map into: 2, or 4 for quarters.
int32_t partsOf(const MirrorPlan& plan);
