#pragma once
#include <cstdint>
#include <vector>

#include "image.h"

// Writes a plain 24-bit bottom-up bitmap with a 40-byte info header, the form every paint
// program reads. Returns an empty vector for an Image whose pixel count does not match its
// sides or whose size fails isSensibleImageSize.
std::vector<uint8_t> encodeBmp24(const Image& image);
