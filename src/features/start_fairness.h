#pragma once
// Fair start locations: the weakest start scores at least fairSharePercent hundredths of the
// strongest (scores as start_score.h counts them). The placement evens them out with the
// resources around them: while the starts are unfair, the weakest gets the richest bonus
// resource its terrain allows on a free tile of its radius (one that no other start's radius
// shares, where there is one); when its radius has no free tile left, the strongest loses a
// bonus resource, or else a luxury, from a tile of its radius that the weakest's does not
// share. Strategic resources are never taken.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "map/tile_grid.h"

// The least share of the strongest start's score that the weakest must reach, in hundredths;
// the warning of an unfair map writes it as a decimal, 0.NN.
constexpr int32_t fairSharePercent = 85;
static_assert(fairSharePercent >= 10 && fairSharePercent <= 99, "written as 0.NN");

struct StartScores {
    int32_t weakest = 0;
    int32_t strongest = 0;
    bool fair() const { return int64_t(weakest) * 100 >= int64_t(strongest) * fairSharePercent; }
};

StartScores scoreStarts(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<int32_t>& resources,
                        const std::vector<size_t>& starts);

// closed: per tile, true where no resource may be added (empty: none). Returns the scores
// afterwards, fair or as near as the land allows.
StartScores balanceStarts(const TileGrid& grid, const std::vector<uint8_t>& codes, std::vector<int32_t>& resources,
                          const std::vector<size_t>& starts, const std::vector<bool>& closed);
