#pragma once
// The pictures a paint program makes of a painted map, made here independently of the code
// under test: a 16-bit (RGB565) save, a soft brush along the coasts, a bilinear resize; and
// the land continents of a map's tiles, counted on the diamond grid.
#include <cstdint>
#include <functional>
#include <vector>
#include "image/image.h"

namespace near_colours {

// A 16-bit bitmap file (BI_BITFIELDS, masks 0xF800, 0x07E0, 0x001F) of the picture, each
// channel rounded to the nearest 5- or 6-bit value or cut to its high bits.
std::vector<uint8_t> encodeRgb565(const Image& image, bool rounded);

// Every pixel whose 3 x 3 neighbourhood holds land and water both becomes the average of that
// neighbourhood (the part inside the picture), rounded: a soft brush run along the coasts.
Image blurredAtCoasts(const Image& image, const std::function<bool(ColourRef)>& isWater);

// A bilinear resize (pixel centres aligned, as paint programs do), and for each pixel of the
// result the source pixels it blended (those of weight above 0).
struct Resized {
    Image image;
    std::vector<std::vector<size_t>> sources;  // indices into the source's pixels
};
Resized bilinearResize(const Image& image, int32_t width, int32_t height);

// The land continents of a width x height map whose tile at the sampled pixel (x, y) (x even)
// is land where isLand says so: a tile touches the 8 around it on the diamond grid (its
// four diagonal neighbours in the rows above and below, the tiles two columns left and right
// in its row, and the tiles two rows up and down in its column). No wrap.
int landContinents(int32_t width, int32_t height, const std::function<bool(int32_t x, int32_t y)>& isLand);

}  // namespace near_colours
