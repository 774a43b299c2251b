#pragma once
// The terrain code of every tile as the file's record holds it, at the pixels where the
// readers' rebuilt image puts the tile. The views turn codes into the colours of their
// slots, which merges terrains (marsh shows as jungle; the first edition's slot table shows
// every code it does not list as ocean); what needs the terrain itself, the export back to a
// bitmap, reads it here.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>
#include "map/terrain_numbering.h"

struct FileTerrainCode {
    uint8_t code;
    TerrainNumbering numbering;
};

class TileCodeGrid {
public:
    // A new, empty grid of width x height pixels; the rebuild calls it when it renews its
    // picture. It costs nothing until tiles are put; when memory runs out while they are, the
    // grid is left 0 x 0 and takes no more tiles.
    void renew(int32_t width, int32_t height);
    // A tile's code at its pair of pixels (x, y) and (x + 1, y), as the rebuild draws it;
    // a pixel outside the grid is ignored, and a tile whose left pixel is outside is not
    // counted among the tiles (below the last row, it counts as a tile beyond the map).
    void putPair(int64_t x, int64_t y, FileTerrainCode code);
    // The code at a pixel, none where no tile was put (or outside).
    std::optional<FileTerrainCode> at(int32_t x, int32_t y) const;

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // Tiles put since the last renewal (one per pair of pixels).
    size_t tileCount() const { return tiles_; }
    // The tiles a map of this size has: one per pair of pixels of a row, the last of a row
    // of odd width one pixel wide.
    size_t tilesOfMap() const { return size_t(width_ / 2 + width_ % 2) * size_t(height_); }
    // Tiles that came after the last row was full: the file holds more than its size has.
    size_t tilesBeyondMap() const { return beyond_; }
    // The reader notes that the file's bytes ended inside the tiles being put (a record cut
    // off, fewer records than the section's count, or in a save the file's last byte closing
    // a tile), so that fewer tiles than the map has mean a file that ends early.
    void noteFileEnded() { fileEnded_ = true; }
    bool fileEnded() const { return fileEnded_; }

private:
    struct Cell {
        uint8_t code;
        uint8_t state;  // 0 no tile, else 1 + the numbering
    };
    int32_t width_ = 0;
    int32_t height_ = 0;
    size_t tiles_ = 0;
    size_t beyond_ = 0;
    bool fileEnded_ = false;
    std::vector<Cell> cells_;  // may be shorter than width x height, or longer (a larger grid before)
    size_t usedEnd_ = 0;       // only cells before this can be non-empty
};
