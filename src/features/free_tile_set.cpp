#include "features/free_tile_set.h"
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t cellPixels = 8;  // a cell is 8 x 8 pixels, 4 tiles in each of its rows
constexpr int32_t groupCells = 8;  // a group is 8 x 8 cells
constexpr int32_t groupPixels = cellPixels * groupCells;

int32_t countAcross(int32_t length, int32_t step) { return length > 0 ? (length + step - 1) / step : 0; }

// With X = |dx| (the short way round on a wrapping map) and Y = |dy|, the game's distance is
// (X + Y) / 2 + floor(|X - Y| / 4) (tile_grid.h: the larger of |du| and |dv| is (X + Y) / 2,
// the smaller |X - Y| / 2). (X + Y) / 2 + |X - Y| / 4 grows with X and with Y, so no tile of
// a block is nearer than that at the block's least X and Y, rounded down. 2 (X + Y) + |X - Y|
// is 3 max(X, Y) + min(X, Y), which takes fewer steps: every search asks this of each group,
// cell, row and tile it looks at.
int32_t leastDistance(int32_t gapX, int32_t gapY) {
    const uint32_t x = uint32_t(gapX), y = uint32_t(gapY);  // gaps are never negative
    return int32_t((3 * std::max(x, y) + std::min(x, y)) / 4);
}

}  // namespace

FreeTileSet::FreeTileSet(const TileGrid& grid)
    : grid_(grid),
      cellsAcross_(countAcross(grid.width(), cellPixels)),
      cellsDown_(countAcross(grid.height(), cellPixels)),
      groupsAcross_(countAcross(cellsAcross_, groupCells)),
      groupsDown_(countAcross(cellsDown_, groupCells)),
      cellTiles_(size_t(cellsAcross_) * size_t(cellsDown_), 0),
      groupCells_(size_t(groupsAcross_) * size_t(groupsDown_), 0) {}

void FreeTileSet::add(const TilePlace& place) {
    const int32_t cx = place.x / cellPixels, cy = place.y / cellPixels;
    const size_t cell = size_t(cy) * size_t(cellsAcross_) + size_t(cx);
    const uint32_t bit = uint32_t(1) << (place.y % cellPixels * 4 + place.x % cellPixels / 2);
    if (cellTiles_[cell] & bit) return;
    cellTiles_[cell] |= bit;
    const size_t group = size_t(cy / groupCells) * size_t(groupsAcross_) + size_t(cx / groupCells);
    groupCells_[group] |= uint64_t(1) << (cy % groupCells * groupCells + cx % groupCells);
    ++size_;
}

void FreeTileSet::remove(size_t tile) {
    if (tile < grid_.tileCount()) remove(grid_.placeOf(tile));
}

void FreeTileSet::remove(const TilePlace& place) {
    const int32_t cx = place.x / cellPixels, cy = place.y / cellPixels;
    const size_t cell = size_t(cy) * size_t(cellsAcross_) + size_t(cx);
    const uint32_t bit = uint32_t(1) << (place.y % cellPixels * 4 + place.x % cellPixels / 2);
    if (!(cellTiles_[cell] & bit)) return;
    cellTiles_[cell] &= ~bit;
    --size_;
    if (cellTiles_[cell] != 0) return;
    const size_t group = size_t(cy / groupCells) * size_t(groupsAcross_) + size_t(cx / groupCells);
    groupCells_[group] &= ~(uint64_t(1) << (cy % groupCells * groupCells + cx % groupCells));
}

// Row by row, each row only where it could hold a nearer tile. Above or below the origin the
// rows nearest it come first, and once a row is too far at the cell's least |dx|, so are all
// after it.
void FreeTileSet::searchCell(int32_t cx, int32_t cy, size_t origin, const TilePlace& from, Best& found) const {
    Best best = found;  // a copy of its own, which no store to the set's fields could change
    const uint32_t tiles = cellTiles_[size_t(cy) * size_t(cellsAcross_) + size_t(cx)];
    const int32_t top = cy * cellPixels;
    const bool below = from.y < top, above = from.y >= top + cellPixels;  // the cell against the origin
    const int32_t cellGapX = gapX(from.x, cx * cellPixels, cellPixels);
    for (uint32_t rest = tiles; rest != 0;) {
        const int32_t row = above ? (31 - __builtin_clz(rest)) / 4 : __builtin_ctz(rest) / 4;
        const uint32_t rowTiles = rest >> (4 * row) & 0xF;
        rest &= ~(uint32_t(0xF) << (4 * row));
        const int32_t y = top + row;
        const int32_t gy = y > from.y ? y - from.y : from.y - y;
        if ((below || above) && best.beyond(leastDistance(cellGapX, gy))) break;
        const int32_t x0 = cx * cellPixels + (y & 1);  // where the row's first tile in the cell would be
        const int32_t first = __builtin_ctz(rowTiles), last = 31 - __builtin_clz(rowTiles);
        if (best.beyond(leastDistance(gapX(from.x, x0 + 2 * first, 2 * (last - first) + 1), gy))) continue;
        // leastDistance at a tile's own |dx| and |dy| is its distance; its record index is
        // only worked out when it is as near as the best.
        for (uint32_t bits = rowTiles; bits != 0; bits &= bits - 1) {
            const int32_t x = x0 + 2 * __builtin_ctz(bits);
            const int32_t d = leastDistance(gapX(from.x, x), gy);
            if (best.beyond(d)) continue;
            const size_t index = grid_.indexOf(x, y);
            if (index == origin) continue;
            if (d < best.distance || index < best.tile) best = {index, d};
        }
    }
    found = best;
}

// The cells of a group that could hold a nearer tile. In the nearest group the nearest cell
// comes first: the best it gives rules the farther ones out early. Elsewhere a row of cells
// too far for any of its cells is passed over whole.
void FreeTileSet::searchGroup(size_t group, bool nearestFirst, size_t searched, size_t origin, const TilePlace& from, Best& best) const {
    const int32_t gx = int32_t(group % size_t(groupsAcross_)), gy = int32_t(group / size_t(groupsAcross_));
    uint64_t cells = groupCells_[group];
    // The box of the cells not empty, rows from the mask's lowest and highest bits and columns
    // from its rows folded together: a group the taken tiles have half emptied may lie
    // farther than its whole box.
    uint64_t folded = cells | cells >> 32;
    folded |= folded >> 16;
    folded = (folded | folded >> 8) & 0xFF;
    const int32_t top = __builtin_ctzll(cells) / groupCells, bottom = (63 - __builtin_clzll(cells)) / groupCells;
    const int32_t left = __builtin_ctzll(folded), right = 63 - __builtin_clzll(folded);
    const int32_t groupGapX = gapX(from.x, (gx * groupCells + left) * cellPixels, (right - left + 1) * cellPixels);
    if (best.beyond(leastDistance(groupGapX, gapY(from.y, (gy * groupCells + top) * cellPixels, (bottom - top + 1) * cellPixels))))
        return;
    // The gaps to the columns and rows of cells, only those of the box.
    int32_t gapsX[groupCells], gapsY[groupCells];
    for (int32_t k = left; k <= right; ++k) gapsX[k] = gapX(from.x, (gx * groupCells + k) * cellPixels, cellPixels);
    for (int32_t k = top; k <= bottom; ++k) gapsY[k] = gapY(from.y, (gy * groupCells + k) * cellPixels, cellPixels);
    auto search = [&](int32_t bit) {
        const int32_t cx = gx * groupCells + bit % groupCells, cy = gy * groupCells + bit / groupCells;
        if (size_t(cy) * size_t(cellsAcross_) + size_t(cx) != searched) searchCell(cx, cy, origin, from, best);
    };
    if (nearestFirst) {
        int32_t nearestBit = -1, nearestLeast = 0;
        for (uint64_t bits = cells; bits != 0; bits &= bits - 1) {
            const int32_t bit = __builtin_ctzll(bits);
            const int32_t least = leastDistance(gapsX[bit % groupCells], gapsY[bit / groupCells]);
            if (nearestBit < 0 || least < nearestLeast) {
                nearestBit = bit;
                nearestLeast = least;
            }
        }
        if (nearestBit < 0 || best.beyond(nearestLeast)) return;
        search(nearestBit);
        cells &= ~(uint64_t(1) << nearestBit);
    }
    // As in a cell: above or below the origin, the rows of cells nearest it first, until one
    // is too far.
    const bool below = from.y < gy * groupPixels, above = from.y >= (gy + 1) * groupPixels;
    for (int32_t k = 0; k < groupCells; ++k) {
        const int32_t row = above ? groupCells - 1 - k : k;
        const uint32_t rowCells = uint32_t(cells >> (groupCells * row)) & 0xFF;
        if (rowCells == 0) continue;
        if (best.beyond(leastDistance(groupGapX, gapsY[row]))) {
            if (below || above) break;
            continue;
        }
        for (uint32_t bits = rowCells; bits != 0; bits &= bits - 1) {
            const int32_t column = __builtin_ctz(bits);
            if (!best.beyond(leastDistance(gapsX[column], gapsY[row]))) search(row * groupCells + column);
        }
    }
}

// The groups nearest first: the best the nearest ones give rules the rest out, and once the
// nearest group left is too far so are all the others.
std::optional<size_t> FreeTileSet::nearest(size_t origin) const {
    if (size_ == 0 || origin >= grid_.tileCount()) return std::nullopt;
    const TilePlace from = grid_.placeOf(origin);
    // The cell of the last answer first: the repair asks from one tile and then from the next,
    // whose answer most often lies beside the last one, and the best found there rules most
    // groups and cells out before they are looked at.
    Best best;
    const size_t none = cellTiles_.size();
    const size_t searched = lastAnswerCell_ < none && cellTiles_[lastAnswerCell_] != 0 ? lastAnswerCell_ : none;
    if (searched != none)
        searchCell(int32_t(searched % size_t(cellsAcross_)), int32_t(searched / size_t(cellsAcross_)), origin, from, best);
    groupGapsX_.resize(size_t(groupsAcross_));
    for (int32_t k = 0; k < groupsAcross_; ++k) groupGapsX_[size_t(k)] = gapX(from.x, k * groupPixels, groupPixels);
    groupOrder_.clear();
    for (int32_t gy = 0; gy < groupsDown_; ++gy) {
        const int32_t groupGapY = gapY(from.y, gy * groupPixels, groupPixels);
        if (best.beyond(leastDistance(0, groupGapY))) continue;
        for (int32_t gx = 0; gx < groupsAcross_; ++gx) {
            const size_t g = size_t(gy) * size_t(groupsAcross_) + size_t(gx);
            const int32_t least = leastDistance(groupGapsX_[size_t(gx)], groupGapY);
            if (groupCells_[g] != 0 && !best.beyond(least)) groupOrder_.push_back(uint64_t(least) << 32 | g);
        }
    }
    // The nearest group left, time after time: only a few are looked into before the rest
    // are too far, so picking them costs less than sorting them all.
    for (size_t left = groupOrder_.size(); left > 0; --left) {
        const auto nearestLeft = std::min_element(groupOrder_.begin(), groupOrder_.begin() + std::ptrdiff_t(left));
        const uint64_t entry = *nearestLeft;
        if (best.beyond(int32_t(entry >> 32))) break;
        *nearestLeft = groupOrder_[left - 1];
        searchGroup(size_t(entry & 0xFFFFFFFF), best.tile == noTile, searched, origin, from, best);
    }
    if (best.tile == noTile) return std::nullopt;
    const TilePlace at = grid_.placeOf(best.tile);
    lastAnswerCell_ = size_t(at.y / cellPixels) * size_t(cellsAcross_) + size_t(at.x / cellPixels);
    return best.tile;
}
