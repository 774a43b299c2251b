#pragma once
// The one way from the bytes of a picture file to an Image: a PNG by its signature
// (png_decoder.h), anything else as a bitmap (bmp_decoder.h), whose refusal of a file with
// neither signature says it lacks "BM". Every reader of maps, features layers and palettes
// takes its pictures here.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "image/bmp_error.h"
#include "image/image.h"
#include "image/png_error.h"

// Why a picture is refused: the reason of the format its signature named, the other none.
struct PictureError {
    BmpError bmp = BmpError::none;
    PngError png = PngError::none;
    bool operator==(const PictureError& other) const { return bmp == other.bmp && png == other.png; }
    bool operator!=(const PictureError& other) const { return !(*this == other); }
};
// The reason as a sentence to follow "cannot be loaded as a bitmap: ": a bitmap's as
// bmpErrorText gives it, a PNG's naming PNG.
const char* pictureErrorText(const PictureError& error);

struct DecodedPicture {
    std::optional<Image> image;
    PictureError error;  // why there is no image; both none when there is one
    ImageOrigin origin;  // the format and depth it was stored in, when there is an image
};
DecodedPicture decodePicture(const uint8_t* data, size_t size);
