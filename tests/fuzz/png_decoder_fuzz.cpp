// libFuzzer entry point for PNG reading through the one entry for pictures, with the
// system's codec behind it. Any crash, sanitizer report or leak is a bug; a decoded picture
// must also be self-consistent, its pixels colours or the one unmatched value, and the
// reason of a refusal a PNG's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "image/picture_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const DecodedPicture decoded = decodePicture(data, size);
    if (!decoded.image) {
        if (decoded.error == PictureError{}) std::abort();
        return 0;
    }
    const Image& image = *decoded.image;
    const bool consistent = isSensibleImageSize(image.width, image.height) &&
                            image.pixels.size() == size_t(image.width) * size_t(image.height);
    if (!consistent) std::abort();
    for (uint32_t pixel : image.pixels) {
        if (pixel > 0x00FFFFFFu && pixel != unmatchedPixel) std::abort();
    }
    return 0;
}
