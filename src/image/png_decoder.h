#pragma once
// Decodes a PNG file held in memory: every colour type (grey, RGB, palette, grey and alpha,
// RGB and alpha) at every depth PNG has, interlaced or not. The samples come from the
// system's codec (png_raster.h); the rules that make colours of them are these, the same on
// every platform:
// - a 16-bit sample counts by its high byte; grey of 1, 2 or 4 bits is spread over 0..255
//   (a 1-bit 1 is 255);
// - gamma, chromaticities and colour profiles are ignored: the samples are the colours;
// - a pixel of alpha below 128 (of the 8-bit alpha, or of a palette entry's), or of the one
//   colour the file names transparent, is unmatchedPixel (colour.h), which no palette colour
//   equals;
// - an index beyond the palette refuses the file, as in a bitmap.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "image/image.h"
#include "image/png_error.h"

struct DecodedPng {
    std::optional<Image> image;
    PngError error = PngError::none;  // why there is no image; none when there is one
    ImageOrigin origin{};             // the depth it was stored in, when there is an image
};
DecodedPng decodePngExplained(const uint8_t* data, size_t size);
