#pragma once
// A features layer's features (as features_layer.h reads them) completed by the mirror plan
// that completes its map (map/mirror_plan.h): each tile takes the resource, overlays, bonus
// bits and start location of the tile it comes from, and its river edges turned with the map
// that sends it there (flipping x swaps NE with NW and SE with SW, flipping y NE with SE and
// NW with SW, a half turn both). So the river that runs along an edge of the source part
// runs along the image of that edge.
//
// An edge painted on either of its tiles counts; the result records each edge on both
// tiles, as rivers are stored, and holds no corner bits (the converter derives them). A
// tile that is its own image (one on an axis) holds the edges of its image as well as its
// own, so that the river crossing the axis runs on both sides of it.
#include <cstdint>
#include "features/map_features.h"
#include "map/mirror_plan.h"

// A river byte as seen through the map: edge and corner bits swapped as above.
uint8_t mirroredRiverByte(uint8_t byte, const MirrorMap& map);

// painted: the features of a map of the plan's size (vectors shorter than the map leave the
// tiles past them empty; empty ones stay empty).
MapFeatures mirroredFeatures(const MapFeatures& painted, const MirrorPlan& plan);
