/*
 * Surveys each start in one pass over the resource tiles and one over the other starts, so the
 * work grows with starts times tiles. The resource pass keeps the nearest distances and tallies
 * luxuries and bonuses by kind. A loop over the kinds then turns those tallies into the lists of
 * the result.
 */
#include "features/start_survey.h"
#include <algorithm>
#include <array>
#include "features/default_rules.h"

namespace {

void nearer(std::optional<int32_t>& nearest, int32_t d) {
    if (!nearest || d < *nearest) nearest = d;
}

}  // namespace

std::vector<StartSurvey> surveyStarts(const StartGround& ground, const std::vector<int32_t>& resources,
                                      std::vector<size_t> starts) {
    const TileGrid& grid = ground.grid();
    // Sorts the function's own copy. A tile given twice stays twice, and each entry counts the
    // other as another start, since they are told apart by index.
    std::sort(starts.begin(), starts.end());
    std::vector<StartSurvey> survey;
    for (size_t k = 0; k < starts.size(); ++k) {
        const size_t start = starts[k];
        StartSurvey s{start, ground.codes()[start], startTerms(ground, resources, start), {}, {}, {}, {}, {}};
        std::array<bool, defaultResourceTypes> luxury{};
        std::array<int32_t, defaultResourceTypes> inRadius{};
        for (size_t i = 0; i < resources.size(); ++i) {
            const int32_t r = resources[i];
            // Keeps r a valid index for both tallies and defaultResources; tiles with any other
            // value are passed over.
            if (r < 0 || r >= defaultResourceTypes) continue;
            const int32_t d = grid.distance(start, i);
            if (r == resourceHorses) nearer(s.horses, d);
            if (r == resourceIron) nearer(s.iron, d);
            const ResourceKind kind = defaultResources[size_t(r)].kind;
            if (kind == ResourceKind::luxury && d <= luxuryReach) luxury[size_t(r)] = true;
            if (kind == ResourceKind::bonus && d <= 2 && inCityRadius(grid, start, i)) ++inRadius[size_t(r)];
        }
        // Going up by kind gives the rules' order. Three tiles of one luxury give one entry, three
        // of one bonus the pair (r, 3).
        for (int32_t r = 0; r < defaultResourceTypes; ++r) {
            if (luxury[size_t(r)]) s.luxuriesNear.push_back(r);
            if (inRadius[size_t(r)] > 0) s.bonuses.push_back({r, inRadius[size_t(r)]});
        }
        for (size_t other = 0; other < starts.size(); ++other)
            if (other != k) nearer(s.otherStart, grid.distance(start, starts[other]));
        survey.push_back(std::move(s));
    }
    return survey;
}
