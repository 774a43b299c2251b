#include "biq/start_fairness.h"
#include <optional>
#include "biq/default_rules.h"
#include "biq/resource_placement.h"
#include "biq/start_score.h"

namespace {

// A painted layer may hold hundreds of starts, and each step below changes one tile: the
// scores are kept, and only those of the radii holding that tile (listed per tile once) are
// counted again, so that a step no longer tallies every start's radius nor asks every start
// whether its radius holds a tile.
class Balance {
public:
    Balance(const TileGrid& grid, const std::vector<uint8_t>& codes, std::vector<int32_t>& resources,
            const std::vector<size_t>& starts, const std::vector<bool>& closed)
        : grid_(grid), codes_(codes), resources_(resources), starts_(starts), closed_(closed), radiiOf_(codes.size()) {
        for (size_t k = 0; k < starts.size(); ++k) {
            for (const TileStep& s : cityRadius)
                if (const auto at = grid.step(starts[k], s)) radiiOf_[*at].push_back(k);
            scores_.push_back(tallyCityRadius(grid, codes, resources, starts[k]).score);
        }
    }

    const std::vector<int32_t>& scores() const { return scores_; }

    // Adds the richest bonus to a free tile of the start's radius; false when there is none.
    bool raise(size_t weak) {
        std::optional<size_t> best;
        int32_t bestGain = 0;
        bool bestShared = true;
        for (const TileStep& s : cityRadius) {
            const auto at = grid_.step(starts_[weak], s);
            if (!at || resources_[*at] >= 0 || (!closed_.empty() && closed_[*at])) continue;
            const int32_t bonus = richestBonusOn(codes_[*at]);
            if (bonus < 0) continue;
            const int32_t gain = defaultResources[size_t(bonus)].yield.sum();
            const bool shared = sharedWithOthers(*at);
            if (!best || (bestShared && !shared) || (bestShared == shared && gain > bestGain)) {
                best = *at;
                bestGain = gain;
                bestShared = shared;
            }
        }
        if (!best) return false;
        change(*best, richestBonusOn(codes_[*best]));
        return true;
    }

    // Takes a bonus resource (else a luxury) from the strong start's radius, from a tile the
    // weak start's radius does not hold; false when there is none.
    bool lower(size_t strong, size_t weak) {
        std::optional<size_t> best;
        int32_t bestRank = -1;
        for (const TileStep& s : cityRadius) {
            const auto at = grid_.step(starts_[strong], s);
            if (!at || resources_[*at] < 0 || resources_[*at] >= defaultResourceTypes) continue;
            if (inCityRadius(grid_, starts_[weak], *at)) continue;
            const DefaultResource& r = defaultResources[size_t(resources_[*at])];
            if (r.kind == ResourceKind::strategic) continue;
            const int32_t rank = (r.kind == ResourceKind::bonus ? 100 : 0) + r.yield.sum();
            if (rank > bestRank) {
                best = *at;
                bestRank = rank;
            }
        }
        if (!best) return false;
        change(*best, -1);
        return true;
    }

private:
    // For a tile of a start's radius: whether another start's radius holds it too.
    bool sharedWithOthers(size_t tile) const { return radiiOf_[tile].size() > 1; }

    void change(size_t tile, int32_t resource) {
        resources_[tile] = resource;
        for (size_t k : radiiOf_[tile]) scores_[k] = tallyCityRadius(grid_, codes_, resources_, starts_[k]).score;
    }

    const TileGrid& grid_;
    const std::vector<uint8_t>& codes_;
    std::vector<int32_t>& resources_;
    const std::vector<size_t>& starts_;
    const std::vector<bool>& closed_;
    std::vector<std::vector<size_t>> radiiOf_;  // per tile, the starts whose radius holds it
    std::vector<int32_t> scores_;                // per start
};

// Sets weak and strong to indices into scores; the first of equal scores is kept. For an empty
// list both are 0, which is then no valid index.
StartScores extremes(const std::vector<int32_t>& scores, size_t& weak, size_t& strong) {
    weak = strong = 0;
    for (size_t k = 1; k < scores.size(); ++k) {
        if (scores[k] < scores[weak]) weak = k;
        if (scores[k] > scores[strong]) strong = k;
    }
    return scores.empty() ? StartScores{} : StartScores{scores[weak], scores[strong]};
}

}  // namespace

StartScores scoreStarts(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<int32_t>& resources,
                        const std::vector<size_t>& starts) {
    std::vector<int32_t> scores;
    for (size_t start : starts) scores.push_back(tallyCityRadius(grid, codes, resources, start).score);
    size_t weak, strong;
    return extremes(scores, weak, strong);
}

StartScores balanceStarts(const TileGrid& grid, const std::vector<uint8_t>& codes, std::vector<int32_t>& resources,
                          const std::vector<size_t>& starts, const std::vector<bool>& closed) {
    Balance balance(grid, codes, resources, starts, closed);
    // Each step adds or takes one resource of a radius: a few rounds of the radii bound them.
    const size_t steps = 4 * cityRadius.size() * starts.size();
    size_t weak = 0, strong = 0;
    StartScores now = extremes(balance.scores(), weak, strong);
    for (size_t step = 0; step < steps && !now.fair(); ++step) {
        // lower runs only when raise found no free tile. When neither can change anything the loop
        // ends, and the scores returned may still be unfair.
        if (!balance.raise(weak) && !balance.lower(strong, weak)) break;
        now = extremes(balance.scores(), weak, strong);
    }
    return now;
}
