#pragma once
// How the native PNG writer has libpng filter and compress the rows, for the measurement that
// chose its settings (bench/render_bench.cpp). The Windows codec has no such knobs.
#include <cstdint>
#include <optional>
#include <vector>
#include "map/surface.h"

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

// encodePng with the settings given.
std::optional<std::vector<uint8_t>> encodePngWith(const Surface& surface, int zoom, const PngSettings& settings);
class PngPicture;
std::optional<std::vector<uint8_t>> encodePngWith(PngPicture& picture, const PngSettings& settings);
