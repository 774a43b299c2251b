#pragma once
// Why the window will not write the map on show as a first-edition scenario: the file holds
// one square of the map size its world block names, so a map that does not fit in it would
// lose rows or columns. A smaller map fits: the rest of the square is ocean. Portable, so
// that the rule and its words are tested natively.
#include <cstdint>
#include <optional>
#include <string>

// "Generate Map As..." as a .bic: the map's own size must be one of the six map sizes.
std::optional<std::string> firstEditionAsRefusal(int32_t width, int32_t height);

// "Generate Map": the scenario takes the map size of row sizeRow (mapSizeIndex), which a
// loaded scenario's header may name whatever its map is. None where the map fits in that
// square, or where the row is no map size (the writer then writes nothing anyway); the
// refusal of "Generate Map As..." where the map is of none of the six sizes.
std::optional<std::string> generateMapRefusal(int32_t sizeRow, int32_t width, int32_t height);
