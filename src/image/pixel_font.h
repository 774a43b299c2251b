#pragma once
// A small built-in font for labels drawn into images that the programs write (the features
// palette): 5 x 7 pixel glyphs on a 6-pixel advance, upper-case letters, digits and a few
// signs. Plain integer drawing, so an image comes out the same, byte for byte, on every
// platform.
#include <cstdint>
#include <string>
#include "image/image.h"

constexpr int32_t glyphWidth = 5;
constexpr int32_t glyphHeight = 7;
constexpr int32_t glyphAdvance = 6;

// The 7 rows of a character, the leftmost pixel in bit 4 of each; lower-case letters take
// the upper-case glyph, and a character the font lacks draws as a blank.
const uint8_t* glyphRows(char c);
bool hasGlyph(char c);

// Draws text with its top-left corner at (x, y); pixels outside the image are skipped.
void drawText(Image& image, int32_t x, int32_t y, const std::string& text, uint32_t colour);
