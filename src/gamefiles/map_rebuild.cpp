#include "gamefiles/map_rebuild.h"
#include "map/terrain_classes.h"

MapRebuild::MapRebuild(MapTarget target) : target_(target) {
    for (size_t code = 0; code < colourOfCode_.size(); ++code)
        colourOfCode_[code] = target_.palette[size_t(slotForCode(uint8_t(code)))];
}

void MapRebuild::setSize(int32_t width, int32_t height) {
    width_ = width;
    height_ = height;
    sizeKnown_ = true;
    drawable_ = false;  // until the surfaces are renewed at this size
}

// Tiles are drawn only onto images of exactly the file's size. A size that no surface can
// have (0, negative, too large, or more than memory allows) leaves both surfaces with their
// previous images, and the tiles are then passed over rather than painted into that earlier
// picture with the wrong row length. Tiles that come before the file has given a size are
// passed over too: the file says nothing about where they belong.
void MapRebuild::renewSurfaces() {
    if (!sizeKnown_) return;
    resizeSurface(target_.display, width_, height_);
    resizeSurface(target_.terrain, width_, height_);
    const SurfaceSize made = surfaceSize(target_.terrain);
    drawable_ = width_ > 0 && height_ > 0 && made.width == width_ && made.height == height_;
    if (drawable_ && target_.codes) target_.codes->renew(width_, height_);
    x_ = 0;
    y_ = 0;
}

void MapRebuild::drawPair(uint8_t terrainCode, TerrainNumbering numbering) {
    if (!drawable_) return;
    const uint8_t shown = numbering == TerrainNumbering::lastEdition ? firstEditionCode(terrainCode) : terrainCode;
    const ColourRef colour = colourOfCode_[shown];
    if (target_.codes) target_.codes->putPair(x_, y_, {terrainCode, numbering});
    // The image is exactly width x height here and the cursor keeps 0 <= x < width, so only
    // the right pixel of a pair at an odd width's edge, and rows below the map, fall outside.
    // Written straight into the pixels: a saved game draws tens of thousands of tiles.
    if (y_ < height_) {
        ColourRef* row = target_.terrain.pixels.data() + size_t(y_) * size_t(width_);
        row[x_] = colour;
        if (x_ + 1 < width_) row[x_ + 1] = colour;
    }
    if (x_ + 1 < int64_t(width_) - 1) {
        x_ += 2;
    } else {
        x_ = 0;
        ++y_;
    }
}
