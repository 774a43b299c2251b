// libFuzzer entry point for the bitmap decoder. Any crash, sanitizer report or leak is a bug;
// a decoded picture must also be self-consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "image/bmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto image = decodeBmp(data, size);
    if (image) {
        const bool consistent = isSensibleImageSize(image->width, image->height) &&
                                image->pixels.size() ==
                                    size_t(image->width) * size_t(image->height);
        if (!consistent) std::abort();
        for (uint32_t pixel : image->pixels) {
            if (pixel > 0x00FFFFFFu) std::abort();  // the top byte is always zero
        }
    }
    return 0;
}
