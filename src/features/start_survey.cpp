#include "features/start_survey.h"
#include "features/default_rules.h"

namespace {

void nearer(std::optional<int32_t>& nearest, int32_t d) {
    if (!nearest || d < *nearest) nearest = d;
}

}  // namespace

std::vector<StartSurvey> surveyStarts(const TileGrid& grid, const std::vector<uint8_t>& codes,
                                      const std::vector<int32_t>& resources, const std::vector<size_t>& starts) {
    std::vector<StartSurvey> survey;
    for (size_t k = 0; k < starts.size(); ++k) {
        const size_t start = starts[k];
        StartSurvey s{start, codes[start], tallyCityRadius(grid, codes, resources, start), {}, {}, {}, {}};
        for (size_t i = 0; i < resources.size(); ++i) {
            const int32_t r = resources[i];
            if (r < 0 || r >= defaultResourceTypes) continue;
            const int32_t d = grid.distance(start, i);
            if (r == resourceHorses) nearer(s.horses, d);
            if (r == resourceIron) nearer(s.iron, d);
            if (defaultResources[size_t(r)].kind == ResourceKind::luxury) nearer(s.luxury, d);
        }
        for (size_t other = 0; other < starts.size(); ++other)
            if (other != k) nearer(s.otherStart, grid.distance(start, starts[other]));
        survey.push_back(s);
    }
    return survey;
}
