#include "gamefiles/map_rebuild.h"
#include <algorithm>
#include "gamefiles/game_limits.h"
#include "map/terrain_view_slot.h"
#include "map/terrain_classes.h"

namespace {

int slotOf(uint8_t code, TerrainNumbering numbering, CodeReading reading) {
    if (reading == CodeReading::namedTerrain) return viewSlotOfCode(code, numbering);
    return slotForCode(numbering == TerrainNumbering::lastEdition ? firstEditionCode(code) : code);
}

}  // namespace

MapRebuild::MapRebuild(MapTarget target, CodeReading reading) : target_(target) {
    for (TerrainNumbering numbering : {TerrainNumbering::firstEdition, TerrainNumbering::lastEdition}) {
        auto& colours = colourOfCode_[size_t(numbering)];
        for (size_t code = 0; code < colours.size(); ++code)
            colours[code] = target_.palette[size_t(slotOf(uint8_t(code), numbering, reading))];
    }
}

void MapRebuild::setSize(int32_t width, int32_t height) {
    width_ = width;
    height_ = height;
    sizeKnown_ = true;
    drawable_ = false;  // until the picture is renewed at this size
}

// Tiles are drawn only onto a picture of exactly the file's size. A size that no game map
// has leaves the picture there was, and the tiles are then passed over rather than painted
// into it with the wrong row length. Tiles that come before the file has given a size are
// passed over too: the file says nothing about where they belong.
void MapRebuild::renewSurfaces() {
    if (!sizeKnown_) return;
    x_ = 0;
    y_ = 0;
    drawable_ = isGameMapSize(width_, height_);
    if (!drawable_) return;
    std::fill_n(pixels_.begin(), drawnEnd_, 0);
    drawnEnd_ = 0;
    pictureWidth_ = width_;
    pictureHeight_ = height_;
    renewed_ = true;
    if (target_.codes) target_.codes->renew(width_, height_);
}

void MapRebuild::drawPair(uint8_t terrainCode, TerrainNumbering numbering) {
    if (!drawable_) return;
    if (target_.codes) target_.codes->putPair(x_, y_, {terrainCode, numbering});
    // The cursor keeps 0 <= x < width, so only the right pixel of a pair at an odd width's
    // edge, and rows below the map, fall outside. Written straight into the pixels: a saved
    // game draws tens of thousands of tiles.
    if (y_ < height_) {
        const size_t at = size_t(y_) * size_t(width_) + size_t(x_);
        const size_t end = at + (x_ + 1 < width_ ? 2 : 1);
        // Made only once a pixel is drawn, and then whole: a game map has at most
        // maxGameMapPixels pixels, so one picture is bounded, and later pictures of the load
        // reuse it. Growing it piece by piece would copy it over and over.
        if (pixels_.size() < end) pixels_.resize(size_t(width_) * size_t(height_), 0);
        const ColourRef colour = colourOfCode_[size_t(numbering)][terrainCode];
        std::fill(pixels_.begin() + ptrdiff_t(at), pixels_.begin() + ptrdiff_t(end), colour);
        drawnEnd_ = std::max(drawnEnd_, end);
    }
    if (x_ + 1 < int64_t(width_) - 1) {
        x_ += 2;
    } else {
        x_ = 0;
        ++y_;
    }
}

void MapRebuild::fileEndedInTiles() {
    if (drawable_ && target_.codes) target_.codes->noteFileEnded();
}

void MapRebuild::finish() {
    if (!renewed_) return;
    const size_t whole = size_t(pictureWidth_) * size_t(pictureHeight_);
    std::vector<ColourRef> display(whole, 0);
    // The picture becomes the terrain image itself. Past drawnEnd_ it is blank; a longer
    // buffer (kept from a larger picture) is cut to this picture's size, which frees nothing
    // and cannot fail.
    pixels_.resize(whole, 0);
    // Nothing below throws: the surfaces change together or not at all.
    target_.terrain.pixels.swap(pixels_);
    target_.display.pixels.swap(display);
    pixels_.clear();
    drawnEnd_ = 0;
    renewed_ = false;
    for (Surface* s : {&target_.display, &target_.terrain}) {
        s->width = pictureWidth_;
        s->height = pictureHeight_;
    }
}
