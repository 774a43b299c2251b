#pragma once
// The platform seam of PNG reading: the system's codec inflates the file into its samples,
// libpng natively (png_raster.cpp) and Windows Imaging Component in every Windows program
// (png_raster_win.cpp), as Debian has no libpng for mingw. Each codec is asked for the
// samples as stored, with no colour conversion, gamma or colour profile applied; every rule
// that turns samples into colours (16 bits to 8, alpha, palettes, grey depths) is our own
// and portable (png_decoder.cpp), so that both platforms give the same pixels.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "image/png_error.h"

struct PngRaster {
    int32_t width = 0;
    int32_t height = 0;
    int bitDepth = 8;  // of each sample: 1, 2, 4 or 8 (one byte each) or 16 (two bytes, high first)
    int channels = 3;  // 1 grey or palette index, 2 grey and alpha, 3 red green blue, 4 and alpha
    bool indexed = false;
    // Row after row from the top, each rowBytes long; samples below 8 bits are packed, the
    // first in the highest bits, as a PNG stores them.
    size_t rowBytes = 0;
    std::vector<uint8_t> rows;
    // Of an indexed raster: red, green, blue and alpha (255 where the file gives none).
    std::vector<std::array<uint8_t, 4>> palette;
    // The one colour that is transparent, of a grey (first sample only) or RGB raster whose
    // file names one and whose codec left it unapplied, at the raster's depth.
    std::optional<std::array<uint16_t, 3>> transparent;
};

// The file's samples into raster, and PngError::none; or why they cannot be had. The caller
// has checked the header's size against the limits of image.h (png_header.h), so the codec
// allocates only for a picture that may be held; a codec that finds another size refuses.
PngError readPngRaster(const uint8_t* data, size_t size, int32_t width, int32_t height, PngRaster& raster);
