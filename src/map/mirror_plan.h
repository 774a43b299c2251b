#pragma once
// The symmetries that a painted part of a map is completed to, in tile space on the game's
// diamond grid (tile_grid.h), and which tile takes its content from which. A paint program's
// mirror works on pixels: since the odd rows' tiles sit half a tile to the right of the even
// rows' (each tile a pixel pair), it moves odd rows one tile against even rows and tears apart
// tiles that touch along an edge. These maps keep every tile's neighbours, so each landmass
// of the part keeps its shape in its image.
//
// On a width x height map (tile positions x + y even):
//   - lr: x -> width - 2 - x. The axis runs through x = width/2 - 1 (those tiles are their
//     own image); the last tile of each odd row, x = width - 1, has no partner (on a map that
//     wraps in x it lies on the axis through the seam, its own image again).
//   - tb: y -> height - 2 - y. Row height/2 - 1 is its own image; the last row, height - 1,
//     has no partner.
//   - rot180: (x, y) -> (width - 1 - x, height - 1 - y), a half turn about the map's centre:
//     every tile has a partner, none is its own.
//   - quad: lr, tb and both together (a half turn about the point where the two axes cross).
// The source part is the left half (lr, rot180), the top half (tb) or the top-left quarter
// (quad), taken in pixels as the user paints it: a tile belongs to it when its pixel pair does.
// Each other tile takes the content of the source tile a map sends it to; one that no map
// sends into the source part has no partner and keeps its own.
// See docs/formats.md, "Tile order" and "Mirrored maps".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "map/tile_grid.h"

enum class MirrorAxis : uint8_t { leftRight, topBottom, halfTurn, quarters };

// "lr", "tb", "rot180", "quad": the command line's names.
const char* mirrorAxisName(MirrorAxis axis);
std::optional<MirrorAxis> mirrorAxisNamed(const std::string& name);
// "the left half" and so on.
const char* mirrorPartName(MirrorAxis axis);

// Why a width x height bitmap cannot be completed on the axis: a side that is not even (no
// map), or a part that would not hold whole tiles (a half width that is odd cuts the middle
// pixel pairs in two). None when it can.
std::optional<std::string> mirrorSizeProblem(MirrorAxis axis, int32_t width, int32_t height);

// One map of the grid onto itself: x -> xSum - x where it flips x (wrapped on a map that
// wraps), y -> ySum - y where it flips y. Flipping neither is the identity.
struct MirrorMap {
    bool flipsX = false;
    bool flipsY = false;
    int32_t xSum = 0;
    int32_t ySum = 0;

    bool identity() const { return !flipsX && !flipsY; }
};

// Where a tile's content comes from.
struct MirrorOrigin {
    size_t tile;    // the source tile; the tile itself when it is kept
    MirrorMap map;  // the map that sends the tile there; the identity when it is kept
};

// Each tile's origin is worked out when asked for rather than held: a map of millions of
// tiles would otherwise hold a record per tile beside its pixels.
struct MirrorPlan {
    TileGrid grid;
    MirrorAxis axis;
    std::vector<MirrorMap> maps;  // the axis's maps other than the identity
    size_t sourceTiles = 0;       // in the source part
    size_t imageTiles = 0;        // taking a source tile's content
    size_t unpairedTiles = 0;     // outside the source part without a partner in it

    MirrorOrigin originOf(size_t tile) const;
};

// The tile a map sends a tile to; none where that falls off the map.
std::optional<size_t> mirrorImage(const TileGrid& grid, const MirrorMap& map, size_t tile);
// Whether a tile lies in the axis's source part.
bool inMirrorSource(const TileGrid& grid, MirrorAxis axis, size_t tile);
// The plan of a map whose size mirrorSizeProblem accepts.
MirrorPlan planMirror(const TileGrid& grid, MirrorAxis axis);
