#pragma once
// A set of a map's tiles that only shrinks, with the nearest of them to any tile, for the
// repair of a painted layer: each misplaced item goes to the nearest free tile that takes it.
// A search outward ring by ring costs the square of the distance it has to go, and once the
// tiles near a crowd of misplaced items are taken, their items go far: on a layer with an
// item on every tile that its terrain refuses, a hundred tiles and more. So the set keeps
// its tiles in cells of 8 x 8 pixels (32 tiles: the pixels of a row pair into tiles) and the
// cells in groups of 8 x 8, each with a mask of what below it is still in the set. A search
// starts in the cell of the last answer (the repair asks from tile after tile, and their
// answers lie side by side), then looks only into the groups and cells that could hold a
// tile nearer than the best one found so far.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>
#include "map/tile_grid.h"

class FreeTileSet {
public:
    // The tiles for which inSet(index) holds.
    template <typename InSet>
    FreeTileSet(const TileGrid& grid, InSet inSet) : FreeTileSet(grid) {
        grid.forEachTile([&](const TilePlace& place) {
            if (inSet(place.index)) add(place);
        });
    }

    bool empty() const { return size_ == 0; }
    // Takes the tile out of the set; nothing when it is not in it.
    void remove(size_t tile);
    // The same for a tile of the grid whose place is known: a tile taken by the repair leaves
    // every set that holds it, and its place is worked out once for all of them.
    void remove(const TilePlace& place);
    // The tile of the set other than origin nearest to it by the game's distance, the first
    // in record order among equals; none when there is no such tile.
    std::optional<size_t> nearest(size_t origin) const;

private:
    explicit FreeTileSet(const TileGrid& grid);
    void add(const TilePlace& place);

    // The nearest tile found so far; until one is found, no tile and a distance none reaches,
    // so that a search asks one comparison of each bound.
    static constexpr size_t noTile = SIZE_MAX;
    struct Best {
        size_t tile = noTile;
        int32_t distance = INT32_MAX;
        // Whether nothing at least that far off could be nearer (or as near and first).
        bool beyond(int32_t least) const { return least > distance; }
    };
    // The least |dx| (the short way round on a wrapping map) from ox to the pixels x0 ..
    // x0 + across - 1, and the least |dy| from oy to the rows y0 .. y0 + down - 1.
    // Inline: a search asks them of every group, cell and row it looks at.
    int32_t gapX(int32_t ox, int32_t x0, int32_t across) const {
        const int32_t x1 = std::min(x0 + across, grid_.width()) - 1;
        if (ox < x0) return grid_.xWrap() ? std::min(x0 - ox, ox + grid_.width() - x1) : x0 - ox;
        if (ox > x1) return grid_.xWrap() ? std::min(ox - x1, x0 + grid_.width() - ox) : ox - x1;
        return 0;
    }
    // The same to the single pixel x, the case of every tile looked at: no block end to find.
    int32_t gapX(int32_t ox, int32_t x) const {
        const int32_t d = ox > x ? ox - x : x - ox;
        return grid_.xWrap() ? std::min(d, grid_.width() - d) : d;
    }
    int32_t gapY(int32_t oy, int32_t y0, int32_t down) const {
        const int32_t y1 = std::min(y0 + down, grid_.height()) - 1;
        return oy < y0 ? y0 - oy : oy > y1 ? oy - y1 : 0;
    }
    // searched: a cell already searched (none: past the cells), passed over.
    void searchGroup(size_t group, bool nearestFirst, size_t searched, size_t origin, const TilePlace& from, Best& best) const;
    void searchCell(int32_t cx, int32_t cy, size_t origin, const TilePlace& from, Best& best) const;

    TileGrid grid_;
    int32_t cellsAcross_, cellsDown_, groupsAcross_, groupsDown_;
    std::vector<uint32_t> cellTiles_;   // per cell: bit (y % 8) * 4 + (x % 8) / 2 for each tile in the set
    std::vector<uint64_t> groupCells_;  // per group: bit (cy % 8) * 8 + cx % 8 for each cell not empty
    size_t size_ = 0;
    // Scratch of nearest(), kept to spare allocations per search: the gaps to each column
    // of groups, and the groups not empty by least distance (high half) and index.
    mutable std::vector<int32_t> groupGapsX_;
    mutable std::vector<uint64_t> groupOrder_;
    // The cell of the last answer (none: past the cells), searched first by the next search.
    mutable size_t lastAnswerCell_ = SIZE_MAX;
};
