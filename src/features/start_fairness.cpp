#include "features/start_fairness.h"
#include <cstdint>
#include <optional>
#include "features/default_rules.h"
#include "features/resource_placement.h"
#include "features/start_score.h"

namespace {

std::vector<int32_t> scoresOf(const TileGrid& grid, const std::vector<uint8_t>& codes,
                              const std::vector<int32_t>& resources, const std::vector<size_t>& starts) {
    std::vector<int32_t> scores;
    for (size_t start : starts) scores.push_back(tallyCityRadius(grid, codes, resources, start).score);
    return scores;
}

// The weakest and the strongest start, each the first of equal scores in start order, kept
// in a tree of the starts' pairs so that a changed score costs a path up it, not a scan.
class ScoreExtremes {
public:
    explicit ScoreExtremes(const std::vector<int32_t>& scores) : scores_(scores) {
        while (leaves_ < scores.size()) leaves_ *= 2;
        weak_.assign(2 * leaves_, none);
        strong_.assign(2 * leaves_, none);
        for (size_t k = 0; k < scores.size(); ++k) weak_[leaves_ + k] = strong_[leaves_ + k] = k;
        for (size_t node = leaves_ - 1; node >= 1; --node) pull(node);
    }
    void changed(size_t k) {
        for (size_t node = (leaves_ + k) / 2; node >= 1; node /= 2) pull(node);
    }
    // Start 0 for both without starts, as a scan would leave them.
    size_t weakest() const { return weak_[1] == none ? 0 : weak_[1]; }
    size_t strongest() const { return strong_[1] == none ? 0 : strong_[1]; }
    StartScores scores() const {
        return weak_[1] == none ? StartScores{} : StartScores{scores_[weak_[1]], scores_[strong_[1]]};
    }

private:
    static constexpr size_t none = SIZE_MAX;
    // The left one unless the right is strictly lower (or higher): the first of equals.
    size_t pick(size_t left, size_t right, bool lower) const {
        if (left == none || right == none) return left == none ? right : left;
        return (lower ? scores_[right] < scores_[left] : scores_[right] > scores_[left]) ? right : left;
    }
    void pull(size_t node) {
        weak_[node] = pick(weak_[2 * node], weak_[2 * node + 1], true);
        strong_[node] = pick(strong_[2 * node], strong_[2 * node + 1], false);
    }

    const std::vector<int32_t>& scores_;
    size_t leaves_ = 1;
    std::vector<size_t> weak_, strong_;  // per node of the tree, 1 its root
};

// A painted layer may hold hundreds of starts, and each step below changes one tile: the
// scores are kept, and only those of the radii holding that tile (listed per tile once) move,
// by what the tile's worth changed, so that a step no longer tallies every start's radius,
// asks every start whether its radius holds a tile, nor scans every score.
class Balance {
public:
    Balance(const TileGrid& grid, const std::vector<uint8_t>& codes, std::vector<int32_t>& resources,
            const std::vector<size_t>& starts, const std::vector<bool>& closed)
        : grid_(grid), codes_(codes), resources_(resources), starts_(starts), closed_(closed),
          radiiOf_(radiiOfTiles(grid, starts, codes.size())), scores_(scoresOf(grid, codes, resources, starts)),
          extremes_(scores_) {}

    const ScoreExtremes& extremes() const { return extremes_; }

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
    static std::vector<std::vector<size_t>> radiiOfTiles(const TileGrid& grid, const std::vector<size_t>& starts,
                                                         size_t tiles) {
        std::vector<std::vector<size_t>> radii(tiles);
        for (size_t k = 0; k < starts.size(); ++k)
            for (const TileStep& s : cityRadius)
                if (const auto at = grid.step(starts[k], s)) radii[*at].push_back(k);
        return radii;
    }

    // For a tile of a start's radius: whether another start's radius holds it too.
    bool sharedWithOthers(size_t tile) const { return radiiOf_[tile].size() > 1; }

    void change(size_t tile, int32_t resource) {
        const int32_t gain = tileScore(codes_[tile], resource) - tileScore(codes_[tile], resources_[tile]);
        resources_[tile] = resource;
        for (size_t k : radiiOf_[tile]) {
            scores_[k] += gain;
            extremes_.changed(k);
        }
    }

    const TileGrid& grid_;
    const std::vector<uint8_t>& codes_;
    std::vector<int32_t>& resources_;
    const std::vector<size_t>& starts_;
    const std::vector<bool>& closed_;
    std::vector<std::vector<size_t>> radiiOf_;  // per tile, the starts whose radius holds it
    std::vector<int32_t> scores_;                // per start
    ScoreExtremes extremes_;                     // of scores_, declared before it
};

}  // namespace

StartScores scoreStarts(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<int32_t>& resources,
                        const std::vector<size_t>& starts) {
    const std::vector<int32_t> scores = scoresOf(grid, codes, resources, starts);
    return ScoreExtremes(scores).scores();
}

StartScores balanceStarts(const TileGrid& grid, const std::vector<uint8_t>& codes, std::vector<int32_t>& resources,
                          const std::vector<size_t>& starts, const std::vector<bool>& closed) {
    Balance balance(grid, codes, resources, starts, closed);
    // Each step adds or takes one resource of a radius: a few rounds of the radii bound them.
    const size_t steps = 4 * cityRadius.size() * starts.size();
    const ScoreExtremes& ranked = balance.extremes();
    for (size_t step = 0; step < steps && !ranked.scores().fair(); ++step) {
        const size_t weak = ranked.weakest(), strong = ranked.strongest();
        if (!balance.raise(weak) && !balance.lower(strong, weak)) break;
    }
    return ranked.scores();
}
