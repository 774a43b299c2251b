#include "gamefiles/tile_code_grid.h"
#include <new>

void TileCodeGrid::renew(int32_t width, int32_t height) {
    cells_.clear();
    width_ = height_ = 0;
    tiles_ = 0;
    if (width <= 0 || height <= 0) return;
    try {
        cells_.assign(size_t(width) * size_t(height), Cell{0, 0});
    } catch (const std::bad_alloc&) {
        cells_.clear();
        return;
    }
    width_ = width;
    height_ = height;
}

void TileCodeGrid::putPair(int64_t x, int64_t y, FileTerrainCode code) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const Cell cell{code.code, uint8_t(1 + uint8_t(code.numbering))};
    Cell* row = cells_.data() + size_t(y) * size_t(width_);
    row[x] = cell;
    if (x + 1 < width_) row[x + 1] = cell;
    ++tiles_;
}

std::optional<FileTerrainCode> TileCodeGrid::at(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    const Cell cell = cells_[size_t(y) * size_t(width_) + size_t(x)];
    if (cell.state == 0) return std::nullopt;
    return FileTerrainCode{cell.code, TerrainNumbering(cell.state - 1)};
}
