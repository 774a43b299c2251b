#pragma once
// Text drawn into an image with the built-in glyphs (glyph_table.h): labels of the palette
// images, the same pixels on every platform. Characters stand glyphCellWidth apart plus one
// column of space, every glyph pixel a scale x scale block; only the ink is drawn, so the
// text lies on whatever the image holds there.
#include <cstdint>
#include <string>
#include "image/glyph_table.h"
#include "image/image.h"

constexpr int32_t largestGlyphScale = 16;

struct GlyphTextSize {
    int32_t width;   // from the first glyph's left column to the last one's right column
    int32_t height;  // the whole cell, descenders included; 0 for no text
};

// The size of text at the scale (1 to largestGlyphScale; another scale gives 0 x 0).
GlyphTextSize glyphTextSize(const std::string& text, int32_t scale);

// Draws text with the top-left of its first cell at (left, top). Pixels that fall outside
// the image are left out. A character without a glyph (outside space to tilde) is drawn
// as a hollow box the size of a capital, so that it shows. Nothing is drawn at a scale
// outside 1 to largestGlyphScale.
void drawGlyphText(Image& image, int32_t left, int32_t top, const std::string& text, ColourRef ink, int32_t scale,
                   GlyphCut cut = GlyphCut::standard);

// The same, placed so that the capitals are centred on row middle: the label of a swatch
// around its sample row. Descenders hang below.
void drawGlyphLabel(Image& image, int32_t left, int32_t middle, const std::string& text, ColourRef ink, int32_t scale);
