#pragma once
// Fair start locations: by the start score (start_score.h) the weakest start scores at least
// fairSharePercent hundredths of the strongest, and by the food of their radii the weakest
// has at least fairFoodPercent hundredths of the strongest's, food first. Evened out by moving
// bonus resources between tiles, never by stacking them: first no start's radius is left
// holding more than mostOfABonusKind of one bonus kind (the others move away, or else become
// another kind); then each start whose city would not grow at size 3 gets food bonuses moved
// into its radius until it would; then, while the starts are unfair, a bonus resource moves
// onto a free tile of the weakest's radius (one no other start's radius shares, where there is
// one) from the strongest's radius, from a tile outside every radius, or from another start
// that stays ahead of the weakest, or, where the weakest's radius has no room, one moves out
// of the strongest's radius. Strategic resources and luxuries never move: each start keeps
// the share the resource placement gave it.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "features/start_score.h"
#include "map/tile_grid.h"

// The least share of the strongest start's score that the weakest must reach, in hundredths;
// the warning of an unfair map writes it as a decimal, 0.NN.
constexpr int32_t fairSharePercent = 85;
static_assert(fairSharePercent >= 10 && fairSharePercent <= 99, "written as 0.NN");
// The least share of the strongest start's radius food that the weakest's must reach.
constexpr int32_t fairFoodPercent = 70;
// No start's radius holds more of one bonus kind than this.
constexpr int32_t mostOfABonusKind = 2;

struct StartScores {
    int32_t weakest = 0;
    int32_t strongest = 0;
    bool fair() const { return int64_t(weakest) * 100 >= int64_t(strongest) * fairSharePercent; }
};

StartScores scoreStarts(const StartGround& ground, const std::vector<int32_t>& resources,
                        const std::vector<size_t>& starts);

// closed: per tile, true where no resource may be moved to (empty: none). bonusGrasslandToCome:
// bonus grassland is placed afterwards (on plain grassland without a resource or start), so
// each start is judged as it may come out at worst: the strongest with a shield on every such
// tile of its radius, the weakest with none. Returns the scores so judged, fair or as near as
// the land allows.
StartScores balanceStarts(const StartGround& ground, std::vector<int32_t>& resources, const std::vector<size_t>& starts,
                          const std::vector<bool>& closed, bool bonusGrasslandToCome);
