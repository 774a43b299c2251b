#pragma once
// PNG output for the command line: through libpng natively (png_writer.cpp) and through the
// system's own codec, Windows Imaging Component, in the Windows console program
// (png_writer_win.cpp). Neither library belongs in the portable core. Both write the same
// kind of file with the same pixels; their compressed bytes differ.
#include <cstdint>
#include <optional>
#include <vector>
#include "map/surface.h"

class PngPicture;

// The surface as a PNG, each pixel a zoom x zoom block: 8-bit palette when it has at most 256
// colours (every game map and terrain bitmap of the palette's colours), 8-bit RGB otherwise.
// None when the surface is empty, the zoom is not 1 to 16, or the encoder fails.
std::optional<std::vector<uint8_t>> encodePng(const Surface& surface, int zoom);
// The same of a picture given row by row (png_pixels.h); none when it is empty or the
// encoder fails.
std::optional<std::vector<uint8_t>> encodePngPicture(PngPicture& picture);
