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
// a block is nearer than that at the block's least X and Y, rounded down.
int32_t leastDistance(int32_t gapX, int32_t gapY) {
    const uint32_t x = uint32_t(gapX), y = uint32_t(gapY);  // gaps are never negative
    return int32_t((2 * (x + y) + (x > y ? x - y : y - x)) / 4);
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
    if (tile >= grid_.tileCount()) return;
    const TilePlace place = grid_.placeOf(tile);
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

// Row by row, each row only where it could hold a nearer tile.
void FreeTileSet::searchCell(int32_t cx, int32_t cy, size_t origin, const TilePlace& from, Best& best) const {
    const uint32_t tiles = cellTiles_[size_t(cy) * size_t(cellsAcross_) + size_t(cx)];
    for (uint32_t rest = tiles; rest != 0;) {
        const int32_t row = __builtin_ctz(rest) / 4;
        const uint32_t rowTiles = rest >> (4 * row) & 0xF;
        rest &= ~(uint32_t(0xF) << (4 * row));
        const int32_t y = cy * cellPixels + row;
        const int32_t x0 = cx * cellPixels + (y & 1);  // where the row's first tile in the cell would be
        const int32_t first = __builtin_ctz(rowTiles), last = 31 - __builtin_clz(rowTiles);
        const int32_t gy = y > from.y ? y - from.y : from.y - y;
        if (beyond(best, leastDistance(gapX(from.x, x0 + 2 * first, 2 * (last - first) + 1), gy))) continue;
        for (uint32_t bits = rowTiles; bits != 0; bits &= bits - 1) {
            const int32_t x = x0 + 2 * __builtin_ctz(bits);
            const TilePlace place{grid_.indexOf(x, y), x, y};
            if (place.index == origin) continue;
            const int32_t d = grid_.distance(from, place);
            if (!best.tile || d < best.distance || (d == best.distance && place.index < *best.tile)) best = {place.index, d};
        }
    }
}

// The cells of a group that could hold a nearer tile. In the nearest group the nearest cell
// comes first: the best it gives rules the farther ones out early. Elsewhere a row of cells
// too far for any of its cells is passed over whole.
void FreeTileSet::searchGroup(size_t group, bool nearestFirst, size_t origin, const TilePlace& from, Best& best) const {
    const int32_t gx = int32_t(group % size_t(groupsAcross_)), gy = int32_t(group / size_t(groupsAcross_));
    int32_t gapsX[groupCells], gapsY[groupCells];
    for (int32_t k = 0; k < groupCells; ++k) {
        gapsX[k] = gapX(from.x, (gx * groupCells + k) * cellPixels, cellPixels);
        gapsY[k] = gapY(from.y, (gy * groupCells + k) * cellPixels, cellPixels);
    }
    const int32_t groupGapX = gapX(from.x, gx * groupPixels, groupPixels);
    auto search = [&](int32_t bit) {
        searchCell(gx * groupCells + bit % groupCells, gy * groupCells + bit / groupCells, origin, from, best);
    };
    uint64_t cells = groupCells_[group];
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
        if (nearestBit < 0 || beyond(best, nearestLeast)) return;
        search(nearestBit);
        cells &= ~(uint64_t(1) << nearestBit);
    }
    for (int32_t row = 0; row < groupCells; ++row) {
        const uint32_t rowCells = uint32_t(cells >> (groupCells * row)) & 0xFF;
        if (rowCells == 0 || beyond(best, leastDistance(groupGapX, gapsY[row]))) continue;
        for (uint32_t bits = rowCells; bits != 0; bits &= bits - 1) {
            const int32_t column = __builtin_ctz(bits);
            if (!beyond(best, leastDistance(gapsX[column], gapsY[row]))) search(row * groupCells + column);
        }
    }
}

std::optional<size_t> FreeTileSet::nearest(size_t origin) const {
    if (size_ == 0 || origin >= grid_.tileCount()) return std::nullopt;
    const TilePlace from = grid_.placeOf(origin);
    groupGapsX_.resize(size_t(groupsAcross_));
    groupGapsY_.resize(size_t(groupsDown_));
    for (int32_t k = 0; k < groupsAcross_; ++k) groupGapsX_[size_t(k)] = gapX(from.x, k * groupPixels, groupPixels);
    for (int32_t k = 0; k < groupsDown_; ++k) groupGapsY_[size_t(k)] = gapY(from.y, k * groupPixels, groupPixels);
    auto leastOfGroup = [&](size_t g) {
        return leastDistance(groupGapsX_[g % size_t(groupsAcross_)], groupGapsY_[g / size_t(groupsAcross_)]);
    };
    size_t nearestGroup = groupCells_.size();
    int32_t nearestLeast = 0;
    for (size_t g = 0; g < groupCells_.size(); ++g) {
        if (groupCells_[g] == 0) continue;
        const int32_t least = leastOfGroup(g);
        if (nearestGroup == groupCells_.size() || least < nearestLeast) {
            nearestGroup = g;
            nearestLeast = least;
        }
    }
    Best best;
    searchGroup(nearestGroup, true, origin, from, best);
    for (size_t g = 0; g < groupCells_.size(); ++g)
        if (g != nearestGroup && groupCells_[g] != 0 && !beyond(best, leastOfGroup(g))) searchGroup(g, false, origin, from, best);
    return best.tile;
}
