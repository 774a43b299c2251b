#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "bmp_error.h"
#include "image.h"

// Decodes a Windows or OS/2 bitmap file held in memory. Without an image, error tells why the
// file cannot be loaded: an encoding we do not read, a size beyond our limits, or damage.
//
// Read: core (12-byte) and info (40, 52, 56, 108, 124-byte) headers; 1, 4 and 8 bits with a
// colour table; 16 and 32 bits, plain or with bit-field masks; 24 bits; RLE8 and RLE4;
// bottom-up and top-down rows. Alpha is ignored.
//
// Decisions for damaged files:
// - A colour index beyond the colour table refuses the file: silently painting such pixels
//   would turn damage into wrong terrain.
// - The colour table is what the header declares, cut to what fits before the pixel data.
// - RLE pixels the stream never paints are black; runs past the row end are clipped.
// - An RLE stream that ends without its end-of-bitmap mark is accepted only if every row was
//   ended; one that stops inside the picture is refused as cut off.
// - A delta that jumps outside the picture refuses the file.
// A picture that memory cannot hold is BmpError::noMemory, not an exception.
struct DecodedBmp {
    std::optional<Image> image;
    BmpError error = BmpError::none;  // why there is no image; none when there is one
    ImageOrigin origin{};             // the depth it was stored in, when there is an image
};
DecodedBmp decodeBmpExplained(const uint8_t* data, size_t size);

// The image alone, for the callers to which every refusal is the same.
std::optional<Image> decodeBmp(const uint8_t* data, size_t size);
