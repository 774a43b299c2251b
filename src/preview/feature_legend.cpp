/*
 * Lays out and paints the strip that explains a render's marks, then joins it to the picture.
 * Entries are first given a column and a row, because the row count fixes the strip's height; only
 * then is the white buffer made and drawn on.
 */
#include "preview/feature_legend.h"
#include <algorithm>
#include <string>
#include "image/glyph_text.h"

namespace {

constexpr int32_t margin = 4;
constexpr int32_t rowHeight = 13;
// A tile at zoom 8 is 16 x 8 pixels, so the sample also has room for huts and camps, which sit in
// its right half.
constexpr int32_t sampleWidth = 2 * fullMarksZoom;
constexpr int32_t textGap = 4;
constexpr int32_t entryGap = 12;
constexpr ColourRef inkColour = makeColour(0, 0, 0);

const std::string reducedNote = "marks reduced at this zoom: a dot of the colour, a start its tile in red";

int32_t entryWidth(const FeatureMarkStyle& style) {
    return sampleWidth + textGap + glyphTextSize(style.name, 1).width;
}

}  // namespace

Image featureLegend(const std::vector<FeatureMarkStyle>& marks, int32_t width, int32_t zoom) {
    const bool reduced = zoom < fullMarksZoom;
    int32_t widest = reduced ? glyphTextSize(reducedNote, 1).width : 0;
    for (const FeatureMarkStyle& m : marks) widest = std::max(widest, entryWidth(m));
    Image legend;
    legend.width = std::max(width, widest + 2 * margin);
    // Where each entry goes, before the strip's height is known.
    struct Place {
        int32_t left;
        int32_t row;
    };
    std::vector<Place> places;
    int32_t row = reduced ? 1 : 0, left = margin;
    for (const FeatureMarkStyle& m : marks) {
        // An entry that opens a row is never moved on, so no row stays empty. With a strip 200
        // wide and entries of 80, the lefts are 4 and 96; a third at 188 would end at 268, past
        // 196, and wraps.
        if (left > margin && left + entryWidth(m) > legend.width - margin) {
            ++row;
            left = margin;
        }
        places.push_back({left, row});
        left += entryWidth(m) + entryGap;
    }
    // row is the last index used, hence one more; without marks it already counts just the note's
    // line.
    const int32_t rows = marks.empty() ? row : row + 1;
    legend.height = 2 * margin + rows * rowHeight;
    legend.pixels.assign(size_t(legend.width) * size_t(legend.height), whiteColour);
    if (reduced) drawGlyphText(legend, margin, margin + 2, reducedNote, inkColour, 1);
    for (size_t i = 0; i < marks.size(); ++i) {
        const int32_t top = margin + places[i].row * rowHeight;
        drawMarkSample(legend, places[i].left, top + 2, marks[i]);
        drawGlyphText(legend, places[i].left + sampleWidth + textGap, top + 2, marks[i].name, inkColour, 1);
    }
    return legend;
}

Image withLegendBelow(Image&& picture, const Image& legend) {
    Image whole;
    whole.width = std::max(picture.width, legend.width);
    whole.height = picture.height + legend.height;
    whole.pixels.assign(size_t(whole.width) * size_t(whole.height), whiteColour);
    // Copied row by row, as the widths may differ; the narrower image leaves white on its right.
    const auto copy = [&](const Image& from, int32_t top) {
        for (int32_t y = 0; y < from.height; ++y)
            std::copy_n(from.pixels.begin() + ptrdiff_t(size_t(y) * size_t(from.width)), from.width,
                        whole.pixels.begin() + ptrdiff_t(size_t(top + y) * size_t(whole.width)));
    };
    copy(picture, 0);
    copy(legend, picture.height);
    picture = Image();
    return whole;
}
