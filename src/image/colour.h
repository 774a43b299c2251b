#pragma once
#include <cstdint>

// A colour reference: red in the low byte, then green, then blue, high byte zero (0x00BBGGRR);
// unmatchedPixel below is the one pixel with another.
// Colours are compared as whole 32-bit values, by exact equality.
using ColourRef = uint32_t;

// What a point outside an image reads as. No pixel inside an image has this value.
constexpr ColourRef invalidColour = 0xFFFFFFFF;
constexpr ColourRef whiteColour = 0x00FFFFFF;
// A pixel that matches no colour, whatever the palette: a see-through pixel of a PNG (alpha
// below 128). Every palette colour has a zero high byte, so no colour equals this one, and
// the matching treats any pixel with a non-zero high byte as unmatched; it differs from
// invalidColour, which is outside the image.
constexpr ColourRef unmatchedPixel = 0xFF000000u;

constexpr ColourRef makeColour(uint8_t red, uint8_t green, uint8_t blue) {
    return ColourRef(red) | (ColourRef(green) << 8) | (ColourRef(blue) << 16);
}
constexpr uint8_t redOf(ColourRef c) { return uint8_t(c); }
constexpr uint8_t greenOf(ColourRef c) { return uint8_t(c >> 8); }
constexpr uint8_t blueOf(ColourRef c) { return uint8_t(c >> 16); }

// The same colour as 0x00RRGGBB: the order of Windows' 32-bit device-independent bitmaps and
// of its imaging component's colours (there with alpha in the high byte).
constexpr uint32_t xrgbOf(ColourRef c) {
    return (uint32_t(redOf(c)) << 16) | (uint32_t(greenOf(c)) << 8) | uint32_t(blueOf(c));
}
