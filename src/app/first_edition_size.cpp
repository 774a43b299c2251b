/*
 * Words the refusals for a map that a first-edition scenario cannot hold; no text means no
 * objection. The check for "Generate Map" looks at the loaded scenario's square first and falls
 * back on the "Generate Map As..." check, so its last message is reached only by a square of a
 * listed size.
 */
#include "app/first_edition_size.h"
#include "map/map_size.h"

namespace {

std::string sizeText(int32_t width, int32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

std::optional<std::string> firstEditionAsRefusal(int32_t width, int32_t height) {
    // Both tests count: 100 x 80 fails the first, 90 x 90 the second.
    if (width == height && findMapSize(width) >= 0) return std::nullopt;
    return "A Civ3 Scenario (*.bic) holds a square map of 60, 80, 100, 140, 180 or 256 pixels a side; this map is " +
           sizeText(width, height) + ". Save it as a Civ3 Conquests Scenario (*.biq), which takes other sizes.";
}

std::optional<std::string> generateMapRefusal(int32_t sizeRow, int32_t width, int32_t height) {
    const MapSize* size = mapSizeAt(sizeRow);
    if (!size || (width <= size->side && height <= size->side)) return std::nullopt;
    if (std::optional<std::string> refusal = firstEditionAsRefusal(width, height)) return refusal;
    // One of the six sizes, larger than the one the loaded scenario names.
    return "This map is " + sizeText(width, height) + ", but its scenario names the map size " + size->sizeName +
           " (" + sizeText(size->side, size->side) +
           "), which \"Generate Map\" writes. Save it with \"Generate Map As...\" as a Civ3 Scenario (*.bic) of its "
           "own size.";
}
