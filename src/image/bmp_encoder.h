#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "image.h"

// Writes a plain 24-bit bottom-up bitmap with a 40-byte info header, the form every paint
// program reads. Returns an empty vector for an Image whose pixel count does not match its
// sides or whose size fails isSensibleImageSize.
std::vector<uint8_t> encodeBmp24(const Image& image);

// The same bitmap with Tilewerk's mark in the file header's two reserved words (bytes 6-9,
// "Tw" "x1"), which readers ignore and paint programs write as zero when they save. Export
// writes this form, so that a later export may replace its own earlier output while a map
// or a features layer that a user painted (and so saved without the mark) is never
// replaced unasked.
std::vector<uint8_t> encodeMarkedBmp24(const Image& image);

// Whether the first bytes of a file (at least the 14 of the file header) are a bitmap that
// carries that mark: a file Tilewerk exported and nobody has saved since.
bool carriesTilewerkMark(const uint8_t* fileStart, size_t size);
inline bool carriesTilewerkMark(const std::vector<uint8_t>& file) {
    return carriesTilewerkMark(file.data(), file.size());
}
