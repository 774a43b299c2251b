#pragma once
// A small built-in font: a glyph for each printable ASCII character (space to tilde), on a
// cell 5 pixels wide and 9 high. Capitals, digits and the bodies of small letters stand on
// rows 0 to 6; rows 7 and 8 hold the descenders (g, j, p, q, y, the comma). It is data of
// the program's own, so text drawn with it is the same pixels on every platform; there is
// no font library to ask for the Windows build.
#include <array>
#include <cstddef>
#include <cstdint>

constexpr int32_t glyphCellWidth = 5;
constexpr int32_t glyphCellHeight = 9;
constexpr int32_t glyphBaselineRows = 7;  // rows 0-6 above the baseline, the rest below

// One bit a pixel, a row a byte: bit 4 is the leftmost column, bit 0 the rightmost.
using GlyphRows = std::array<uint8_t, glyphCellHeight>;

// The features palette image is drawn in a cut of its own, which differs in six glyphs: A
// and Y cross higher, D is square, and the comma, semicolon and slash keep within the rows
// of a capital. It stays as the image was first drawn, because the palette command knows
// an image it wrote before by its bytes.
enum class GlyphCut { standard, featuresPalette };

// The glyph of a character in the cut; none for a character outside space to tilde.
const GlyphRows* glyphFor(char c, GlyphCut cut = GlyphCut::standard);
