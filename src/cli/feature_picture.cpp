#include "cli/feature_picture.h"
#include <algorithm>
#include <new>
#include "cli/png_pixels.h"
#include "cli/png_writer.h"
#include "preview/feature_legend.h"
#include "preview/feature_marks.h"
#include "preview/zoomed_view.h"

namespace {

// The flat view with the marks, drawn one band of a tile row at a time (the marks of the
// rows beside it that reach into the band included), and the legend under it: the picture
// is never held whole, so the marks cost about what the bands' pixels do.
class FeaturePicture : public PngPicture {
public:
    FeaturePicture(const Surface& surface, const LastEditionScenario& map, int32_t zoom, bool legend)
        : surface_(surface), map_(map), zoom_(zoom), mapWidth_(surface.width * zoom), mapHeight_(surface.height * zoom) {
        if (legend) legend_ = featureLegend(featureMarksOf(map), mapWidth_, zoom);
        width_ = std::max(mapWidth_, legend_.width);
        choosePalette();
    }
    int32_t width() const override { return width_; }
    int32_t height() const override { return mapHeight_ + legend_.height; }
    const std::vector<ColourRef>* palette() const override { return usePalette_ ? &colours_ : nullptr; }

    void fillRow(std::vector<uint8_t>& row, int32_t y, RgbOrder order) override {
        const ColourRef* pixels = nullptr;
        int32_t count = 0;
        if (y < mapHeight_) {
            if (y / zoom_ != band_) {
                band_ = y / zoom_;
                takeZoomedView(strip_, surface_, zoom_, 0, band_ * zoom_, mapWidth_, zoom_);
                drawFeatureMarks(strip_, 0, band_ * zoom_, map_, zoom_);
            }
            pixels = strip_.pixels.data() + size_t(y % zoom_) * size_t(mapWidth_);
            count = mapWidth_;
            // Most rows of a band are the one above them again: the buffer still holds it.
            if (y % zoom_ > 0 && width_ == mapWidth_ && std::equal(pixels, pixels + count, pixels - count)) return;
        } else {
            pixels = legend_.pixels.data() + size_t(y - mapHeight_) * size_t(legend_.width);
            count = legend_.width;
        }
        put(row, 0, pixels, count, order);
        for (int32_t x = count; x < width_; ++x) put(row, x, &whiteColour, 1, order);
    }

private:
    // The terrain's colours, then those of the marks, the legend and the white beside them;
    // 24-bit rows when they are more than a palette holds.
    void choosePalette() {
        const std::optional<PngColourIndex> index = indexPngColours(surface_);
        if (index) colours_ = index->colours;
        std::vector<ColourRef> more = featureMarkColours();
        more.push_back(whiteColour);
        more.insert(more.end(), legend_.pixels.begin(), legend_.pixels.end());
        std::sort(more.begin(), more.end());
        more.erase(std::unique(more.begin(), more.end()), more.end());
        for (ColourRef c : more)
            if (std::find(colours_.begin(), colours_.end(), c) == colours_.end()) colours_.push_back(c);
        usePalette_ = index && colours_.size() <= largestPngPalette;
    }
    // count pixels into the row from x on. Colours come in runs along a row: each run's
    // index is looked up once, the last one found tried first.
    void put(std::vector<uint8_t>& row, int32_t x, const ColourRef* pixels, int32_t count, RgbOrder order) {
        for (int32_t i = 0; i < count;) {
            const ColourRef c = pixels[i];
            int32_t end = i + 1;
            while (end < count && pixels[end] == c) ++end;
            if (usePalette_) {
                if (last_ >= colours_.size() || colours_[last_] != c)
                    last_ = size_t(std::find(colours_.begin(), colours_.end(), c) - colours_.begin());
                std::fill(row.begin() + (x + i), row.begin() + (x + end), uint8_t(last_));
            } else {
                const uint8_t leading = order == RgbOrder::redFirst ? redOf(c) : blueOf(c);
                const uint8_t trailing = order == RgbOrder::redFirst ? blueOf(c) : redOf(c);
                for (int32_t k = i; k < end; ++k) {
                    const size_t at = 3 * size_t(x + k);
                    row[at] = leading;
                    row[at + 1] = greenOf(c);
                    row[at + 2] = trailing;
                }
            }
            i = end;
        }
    }

    const Surface& surface_;
    const LastEditionScenario& map_;
    int32_t zoom_;
    int32_t mapWidth_;
    int32_t mapHeight_;
    int32_t width_ = 0;
    Image legend_;
    std::vector<ColourRef> colours_;
    bool usePalette_ = false;
    size_t last_ = 0;
    int32_t band_ = -1;
    Image strip_;
};

}  // namespace

std::optional<std::vector<uint8_t>> encodeWithFeatures(const Surface& surface, const LastEditionScenario& map,
                                                       int32_t zoom, bool legend) {
    if (!canEncodePng(surface, zoom)) return std::nullopt;
    try {
        FeaturePicture picture(surface, map, zoom, legend);
        return encodePngPicture(picture);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}
