/*
 * Tests a map's sides and tile count against the last edition's limits and words the refusal.
 */
#include "biq/last_map.h"

std::optional<std::string> lastMapSizeProblem(int64_t width, int64_t height) {
    // The tile limit itself is refused: 512x256 makes 65,536 tiles and fails, 510x256 makes 65,280
    // and fits.
    const bool fits = width >= lastMapMinSide && height >= lastMapMinSide && width % 2 == 0 && height % 2 == 0 &&
                      width * height / 2 < lastMapTileLimit;
    if (fits) return std::nullopt;
    return "the map is " + std::to_string(width) + "x" + std::to_string(height) + " (" +
           std::to_string(width * height / 2) + " tiles); the last edition takes even widths and heights of at least " +
           std::to_string(lastMapMinSide) + " with fewer than " + std::to_string(lastMapTileLimit) +
           " tiles (width x height / 2)";
}
