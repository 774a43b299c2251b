#pragma once
// A map written with symmetric placement (feature_placement.h, FeatureChoices::symmetry) must
// itself be symmetric by the mirror plan's pairing (map/mirror_plan.h): each tile that takes
// a source tile's content holds that tile's terrain. The repairs (map_repairs.h) choose by
// record order and corner order, which a mirror does not keep, so they may repair a tile and
// not its image; here each change is carried to the whole orbit and the repairs run again
// until the map is both repaired and symmetric. Every change is a step towards coast or
// grassland, the same on every tile of an orbit, so the rounds end.
#include <optional>
#include <string>
#include "biq/last_map.h"
#include "biq/map_repairs.h"
#include "map/mirror_plan.h"

// The first tile, in record order, whose terrain is not its source tile's: "tile (x, y) is
// hills, its partner (x', y') grassland"; none when the map is symmetric.
std::optional<std::string> asymmetryOf(const LastMap& map, const MirrorPlan& plan);

// repairLastMap, kept symmetric: the map must be symmetric before. The report holds every
// change, those carried to a partner as well, each tile once per kind.
RepairReport repairSymmetricMap(LastMap& map, bool xWrap, const MirrorPlan& plan);

// The repairs the writer makes, without changing the map: kept symmetric when an axis is
// given and the map is symmetric by it (the writer refuses it otherwise).
RepairReport repairsTheWriterMakes(LastMap map, bool xWrap, std::optional<MirrorAxis> axis);
