#pragma once
// The default world sizes of the game's rules: dimension, distance between civilisations and
// their number, by index 0 tiny .. 4 huge. The writer stores a size's figures in WMAP; the
// options, the dialog, the placement and the reports read them from here.
#include <cstdint>
#include <optional>

struct WorldSize {
    const char* name;
    int32_t dimension;
    int32_t distanceBetweenCivs;
    int32_t civs;
};
constexpr int32_t worldSizeCount = 5;
extern const WorldSize worldSizes[worldSizeCount];
// Whether an index names one of them: a file, an option or a dialog may hold any number.
constexpr bool isWorldSize(std::optional<int32_t> index) { return index && *index >= 0 && *index < worldSizeCount; }
// The default size whose square of its dimension (dimension^2 = twice its tile count) is
// nearest the map's width x height; the smaller on a tie.
int32_t nearestWorldSize(int32_t width, int32_t height);
