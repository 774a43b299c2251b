#include "image.h"

bool isSensibleImageSize(int64_t width, int64_t height) {
    if (width < 1 || width > maxImageSide || height < 1 || height > maxImageSide) {
        return false;
    }
    // Both sides are at most 8192 here, so the product cannot overflow.
    return width * height <= maxImagePixels;
}
