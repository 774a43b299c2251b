#pragma once
// The tile a line of the check's report names, for "Check Map" to show it when the line is
// clicked. The report is composed as text by the command line's check, which keeps no tile
// beside its lines, so the line is read back in the forms the check prints positions in:
//   "tile (x, y), sampled at pixel (x, y)"  a repair: the tile
//   "  1 (x, y) forest: score 153, ..."      a start location: the tile, after its number
//   "first at (x, y)"                        a colour of no terrain: its first pixel
//   "at pixel (x, y)"                        a painted item: its pixel
// The first such position on the line counts. "A start location at (x, y) is not a tile of
// the map" names none.
#include <optional>
#include <string>
#include "report/check_report.h"  // CheckedTile

// The tile's pair of pixels, as tilesConcerned gives tiles; none for a line without one.
std::optional<CheckedTile> reportLineTile(const std::string& line);
