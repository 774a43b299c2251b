/*
 * Scores the start locations by what their city radii hold, and evens the scores out by changing
 * resources. Balancing finds the weakest and strongest start, adds a bonus resource near the weak
 * one or, failing that, takes a resource from the strong one, then scores again. The resource list
 * is edited in place, so each new scoring sees the last change.
 */
#include "biq/start_fairness.h"
#include <optional>
#include "biq/default_rules.h"
#include "biq/resource_placement.h"
#include "biq/start_score.h"

namespace {

class Balance {
public:
    // Everything is held by reference; resources is the caller's own list and is changed.
    Balance(const TileGrid& grid, const std::vector<uint8_t>& codes, std::vector<int32_t>& resources,
            const std::vector<size_t>& starts, const std::vector<bool>& closed)
        : grid_(grid), codes_(codes), resources_(resources), starts_(starts), closed_(closed) {}

    std::vector<int32_t> scores() const {
        std::vector<int32_t> s;
        for (size_t start : starts_) s.push_back(tallyCityRadius(grid_, codes_, resources_, start).score);
        return s;
    }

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
            const bool shared = sharedWithOthers(*at, weak);
            // A tile in no other start's radius beats any shared one, since a bonus on a shared
            // tile would lift the other start too. An unshared gain of 1 thus replaces a shared
            // gain of 3; between two of the same sort the larger gain wins, and on a tie the first
            // found stays.
            if (!best || (bestShared && !shared) || (bestShared == shared && gain > bestGain)) {
                best = *at;
                bestGain = gain;
                bestShared = shared;
            }
        }
        if (!best) return false;
        resources_[*best] = richestBonusOn(codes_[*best]);
        return true;
    }

    // Takes a bonus resource (else a luxury) from the strong start's radius, from a tile the
    // weak start's radius does not hold; false when there is none.
    bool lower(size_t strong, size_t weak) {
        std::optional<size_t> best;
        int32_t bestRank = -1;
        for (const TileStep& s : cityRadius) {
            const auto at = grid_.step(starts_[strong], s);
            // The upper bound protects the lookup in defaultResources below from numbers outside
            // the default rules.
            if (!at || resources_[*at] < 0 || resources_[*at] >= defaultResourceTypes) continue;
            if (inCityRadius(grid_, starts_[weak], *at)) continue;
            const DefaultResource& r = defaultResources[size_t(resources_[*at])];
            if (r.kind == ResourceKind::strategic) continue;
            // The 100 puts bonuses ahead of luxuries: a bonus yielding 1 ranks 101, a luxury
            // yielding 3 ranks 3. Within a kind the largest yield goes first.
            const int32_t rank = (r.kind == ResourceKind::bonus ? 100 : 0) + r.yield.sum();
            if (rank > bestRank) {
                best = *at;
                bestRank = rank;
            }
        }
        if (!best) return false;
        resources_[*best] = -1;
        return true;
    }

private:
    bool sharedWithOthers(size_t tile, size_t own) const {
        for (size_t k = 0; k < starts_.size(); ++k)
            if (k != own && inCityRadius(grid_, starts_[k], tile)) return true;
        return false;
    }

    const TileGrid& grid_;
    const std::vector<uint8_t>& codes_;
    std::vector<int32_t>& resources_;
    const std::vector<size_t>& starts_;
    const std::vector<bool>& closed_;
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
