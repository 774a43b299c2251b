#pragma once
// The header of a PNG file (its IHDR chunk, which must come first), read by our own code
// before any codec sees the file: the size is checked against the limits of image.h before
// anything is allocated for it, and the depth the file was stored in is the file's own,
// whatever form a platform's codec hands the samples over in.
#include <cstddef>
#include <cstdint>

#include "image/png_error.h"

constexpr size_t pngSignatureSize = 8;
// True when the bytes begin with the PNG signature (137 "PNG" CR LF 26 LF).
bool hasPngSignature(const uint8_t* data, size_t size);

struct PngHeader {
    int32_t width = 0;
    int32_t height = 0;
    int bitDepth = 0;    // bits of each sample (of each index, in a palette file)
    int colourType = 0;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGB and alpha
    int channels = 0;    // samples a pixel: 1, 3, 1, 2, 4 for those types
};

// The header into header, and PngError::none; or why the file's header is not one we read.
PngError readPngHeader(const uint8_t* data, size_t size, PngHeader& header);

// PngError::none when every chunk up to IEND (or the file's end, between chunks) lies whole
// inside the file and every critical one (its type's first letter a capital) has the CRC it
// should. Checked by our own code, so that every platform refuses the same files: one codec
// gives up on a bad checksum where another reads on.
PngError checkPngChunks(const uint8_t* data, size_t size);
