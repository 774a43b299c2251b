#include "gamefiles/tile_code_grid.h"
#include <algorithm>
#include <new>

// Renewing clears only the cells put since the last renewal, and the cells grow only as tiles
// are put: a file of many map sections, each starting a fresh grid, pays for the tiles it
// holds, not for a whole grid per section.
void TileCodeGrid::renew(int32_t width, int32_t height) {
    std::fill_n(cells_.begin(), std::min(usedEnd_, cells_.size()), Cell{0, 0});
    usedEnd_ = 0;
    tiles_ = 0;
    beyond_ = 0;
    fileEnded_ = false;
    width_ = height_ = 0;
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
}

void TileCodeGrid::putPair(int64_t x, int64_t y, FileTerrainCode code) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        if (x >= 0 && x < width_ && y >= height_) ++beyond_;
        return;
    }
    const size_t at = size_t(y) * size_t(width_) + size_t(x);
    const size_t end = at + (x + 1 < width_ ? 2 : 1);
    if (cells_.size() < end) {
        // By at least half, so that the growth of one grid costs a few times its size.
        const size_t whole = size_t(width_) * size_t(height_);
        try {
            cells_.resize(std::min(whole, std::max(end, cells_.size() + cells_.size() / 2)), Cell{0, 0});
        } catch (const std::bad_alloc&) {
            // Out of memory: the grid holds no tile rather than part of the map.
            renew(0, 0);
            return;
        }
    }
    const Cell cell{code.code, uint8_t(1 + uint8_t(code.numbering))};
    std::fill(cells_.begin() + ptrdiff_t(at), cells_.begin() + ptrdiff_t(end), cell);
    usedEnd_ = std::max(usedEnd_, end);
    ++tiles_;
}

std::optional<FileTerrainCode> TileCodeGrid::at(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    const size_t index = size_t(y) * size_t(width_) + size_t(x);
    if (index >= cells_.size()) return std::nullopt;
    const Cell cell = cells_[index];
    if (cell.state == 0) return std::nullopt;
    return FileTerrainCode{cell.code, TerrainNumbering(cell.state - 1)};
}
