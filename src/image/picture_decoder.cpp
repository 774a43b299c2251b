/*
 * Chooses the decoder by the PNG signature and fits either format's result into one type, with the
 * other format's error left at none.
 */
#include "image/picture_decoder.h"

#include <utility>

#include "image/bmp_decoder.h"
#include "image/png_decoder.h"
#include "image/png_header.h"

const char* pictureErrorText(const PictureError& error) {
    // With both errors at none, the answer is the bitmap text.
    return error.png != PngError::none ? pngErrorText(error.png) : bmpErrorText(error.bmp);
}

DecodedPicture decodePicture(const uint8_t* data, size_t size) {
    if (hasPngSignature(data, size)) {
        DecodedPng png = decodePngExplained(data, size);
        return {std::move(png.image), {BmpError::none, png.error}, png.origin};
    }
    DecodedBmp bmp = decodeBmpExplained(data, size);
    return {std::move(bmp.image), {bmp.error, PngError::none}, bmp.origin};
}
