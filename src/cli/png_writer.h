#pragma once
// PNG output for the command line only: libpng is a native library, so it stays out of the
// portable core.
#include <cstdint>
#include <optional>
#include <vector>
#include "map/surface.h"

// How libpng filters and compresses the rows.
struct PngSettings {
    int filters;      // PNG_FILTER_* flags, or PNG_ALL_FILTERS to let libpng choose per row
    int level;        // zlib's compression level, 0 to 9
    int strategy;     // zlib's strategy (Z_DEFAULT_STRATEGY, Z_FILTERED, Z_RLE, ...)
};

// The settings encodePng uses, chosen by measuring each filter at zlib levels 1, 6 and 9,
// with the default and the run-length strategy, on the 256 x 256 world at zoom 4
// (bench/render_bench.cpp keeps the measurement): a zoomed map's rows repeat and its colours
// come in runs, so the "up" filter leaves rows of zeros and run-length matching alone
// compresses them, fastest of all and to about half the size of the earlier RGB file.
PngSettings chosenPngSettings();

// The surface as a PNG, each pixel a zoom x zoom block: 8-bit palette when it has at most 256
// colours (every game map and terrain bitmap of the palette's colours), 8-bit RGB otherwise.
// None when the surface is empty or libpng fails.
std::optional<std::vector<uint8_t>> encodePng(const Surface& surface, int zoom);
std::optional<std::vector<uint8_t>> encodePngWith(const Surface& surface, int zoom, const PngSettings& settings);
