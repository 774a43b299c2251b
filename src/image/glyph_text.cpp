#include "image/glyph_text.h"
#include "image/glyph_table.h"

namespace {

constexpr int32_t glyphAdvance = glyphCellWidth + 1;

bool usableScale(int32_t scale) {
    return scale >= 1 && scale <= largestGlyphScale;
}

// What stands for a character the table has no glyph for: the outline of a capital's cell.
constexpr GlyphRows missingGlyph{0x1F, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F, 0x00, 0x00};

// One glyph pixel as a scale x scale block, clipped to the image. Positions are 64-bit:
// text far outside the image does not overflow them.
void fillBlock(Image& image, int64_t left, int64_t top, int32_t scale, ColourRef ink) {
    for (int64_t y = top; y < top + scale; ++y) {
        if (y < 0 || y >= image.height) continue;
        for (int64_t x = left; x < left + scale; ++x) {
            if (x < 0 || x >= image.width) continue;
            image.pixels[size_t(y) * size_t(image.width) + size_t(x)] = ink;
        }
    }
}

void drawGlyph(Image& image, int64_t left, int64_t top, const GlyphRows& rows, ColourRef ink, int32_t scale) {
    for (int32_t row = 0; row < glyphCellHeight; ++row) {
        for (int32_t column = 0; column < glyphCellWidth; ++column) {
            if ((rows[size_t(row)] >> (glyphCellWidth - 1 - column)) & 1)
                fillBlock(image, left + int64_t(column) * scale, top + int64_t(row) * scale, scale, ink);
        }
    }
}

}  // namespace

GlyphTextSize glyphTextSize(const std::string& text, int32_t scale) {
    if (text.empty() || !usableScale(scale)) return {0, 0};
    const int64_t width = (int64_t(text.size()) * glyphAdvance - 1) * scale;
    return {width > INT32_MAX ? INT32_MAX : int32_t(width), glyphCellHeight * scale};
}

void drawGlyphText(Image& image, int32_t left, int32_t top, const std::string& text, ColourRef ink, int32_t scale,
                   GlyphCut cut) {
    if (!usableScale(scale) || image.width <= 0 || image.height <= 0) return;
    if (image.pixels.size() != size_t(image.width) * size_t(image.height)) return;
    int64_t x = left;
    for (char c : text) {
        if (x >= image.width) break;  // the rest lies to the right of the image
        const GlyphRows* rows = glyphFor(c, cut);
        drawGlyph(image, x, top, rows ? *rows : missingGlyph, ink, scale);
        x += int64_t(glyphAdvance) * scale;
    }
}

void drawGlyphLabel(Image& image, int32_t left, int32_t middle, const std::string& text, ColourRef ink, int32_t scale) {
    if (!usableScale(scale)) return;
    drawGlyphText(image, left, middle - glyphBaselineRows * scale / 2, text, ink, scale);
}
