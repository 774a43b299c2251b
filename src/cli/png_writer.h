#pragma once
// PNG output for the command line only: libpng is a native library, so it stays out of the
// portable core.
#include <cstdint>
#include <optional>
#include <vector>
#include "map/surface.h"

// The surface as an 8-bit RGB PNG, each pixel a zoom x zoom block. None when the surface is
// empty or libpng fails.
std::optional<std::vector<uint8_t>> encodePng(const Surface& surface, int zoom);
