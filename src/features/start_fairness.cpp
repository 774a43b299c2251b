#include "features/start_fairness.h"
#include <algorithm>
#include <array>
#include <climits>
#include <limits>
#include <cstdint>
#include <optional>
#include "biq/last_map.h"
#include "features/default_rules.h"
#include "features/resource_placement.h"
#include "map/terrain.h"

namespace {

bool isBonus(int32_t r) { return r >= 0 && r < defaultResourceTypes && defaultResources[size_t(r)].kind == ResourceKind::bonus; }

// The weakest and the strongest start, each the first of equal values in start order, kept in
// a tree of the starts' pairs so that a changed value costs a path up it, not a scan. The
// weakest is judged by low, the strongest by high (the two agree where nothing is to come).
class Extremes {
public:
    Extremes(const std::vector<int32_t>& low, const std::vector<int32_t>& high) : low_(low), high_(high) {
        while (leaves_ < low.size()) leaves_ *= 2;
        weak_.assign(2 * leaves_, none);
        strong_.assign(2 * leaves_, none);
        for (size_t k = 0; k < low.size(); ++k) weak_[leaves_ + k] = strong_[leaves_ + k] = k;
        for (size_t node = leaves_ - 1; node >= 1; --node) pull(node);
    }
    void changed(size_t k) {
        for (size_t node = (leaves_ + k) / 2; node >= 1; node /= 2) pull(node);
    }
    size_t weakest() const { return weak_[1] == none ? 0 : weak_[1]; }
    size_t strongest() const { return strong_[1] == none ? 0 : strong_[1]; }
    StartScores values() const {
        return weak_[1] == none ? StartScores{} : StartScores{low_[weak_[1]], high_[strong_[1]]};
    }
    bool fair(int32_t percent) const {
        const StartScores v = values();
        return int64_t(v.weakest) * 100 >= int64_t(v.strongest) * percent;
    }

private:
    static constexpr size_t none = SIZE_MAX;
    size_t pick(size_t left, size_t right, bool lower) const {
        if (left == none || right == none) return left == none ? right : left;
        return (lower ? low_[right] < low_[left] : high_[right] > high_[left]) ? right : left;
    }
    void pull(size_t node) {
        weak_[node] = pick(weak_[2 * node], weak_[2 * node + 1], true);
        strong_[node] = pick(strong_[2 * node], strong_[2 * node + 1], false);
    }

    const std::vector<int32_t>& low_;
    const std::vector<int32_t>& high_;
    size_t leaves_ = 1;
    std::vector<size_t> weak_, strong_;  // per node of the tree, 1 its root
};

enum class Measure { food, score };

// Per tile, the starts whose radius holds it: a slot per tile (0 for none) and a list for each
// of the few tiles in some radius, rather than a list per tile of the map, most of them empty,
// each its own allocation. A map has fewer tiles than a slot counts.
class RadiusMembers {
public:
    explicit RadiusMembers(size_t tiles) : slot_(tiles, 0) {}
    void add(size_t tile, uint32_t start) {
        if (slot_[tile] == 0) {
            lists_.emplace_back();
            slot_[tile] = Slot(lists_.size());
        }
        lists_[size_t(slot_[tile]) - 1].push_back(start);
    }
    const std::vector<uint32_t>& operator[](size_t tile) const {
        static const std::vector<uint32_t> none;
        return slot_[tile] == 0 ? none : lists_[size_t(slot_[tile]) - 1];
    }

private:
    using Slot = uint16_t;
    static_assert(lastMapTileLimit - 1 <= std::numeric_limits<Slot>::max(), "a slot per tile in some radius");
    std::vector<Slot> slot_;
    std::vector<std::vector<uint32_t>> lists_;
};

// A painted layer may hold hundreds of starts, and each step below changes one tile: the
// starts' food and scores are kept, and only those of the radii holding that tile (listed per
// tile once) move, by what the tile's worth changed.
class Balance {
public:
    Balance(const StartGround& ground, std::vector<int32_t>& resources, const std::vector<size_t>& starts,
            const std::vector<bool>& closed, bool bonusGrasslandToCome)
        : ground_(ground), grid_(ground.grid()), codes_(ground.codes()), resources_(resources), starts_(starts),
          closed_(closed), toCome_(bonusGrasslandToCome), radiiOf_(codes_.size()), isStart_(codes_.size(), 0),
          kinds_(starts.size()), food_(starts.size(), 0), low_(starts.size(), 0), high_(starts.size(), 0),
          byFood_(food_, food_), byScore_(low_, high_) {
        for (size_t s : starts) isStart_[s] = 1;
        for (size_t k = 0; k < starts.size(); ++k) {
            low_[k] = high_[k] = ground.waterBonus(starts[k]);
            for (const TileStep& step : cityRadius) {
                const auto at = grid_.step(starts[k], step);
                if (!at) continue;
                radiiOf_.add(*at, uint32_t(k));
                food_[k] += foodOf(*at, resources_[*at]);
                low_[k] += worthOf(*at, resources_[*at]);
                high_[k] += worthOf(*at, resources_[*at]) + toComeOn(*at, resources_[*at]);
                if (isBonus(resources_[*at])) ++kinds_[k][size_t(resources_[*at])];
            }
        }
        for (size_t k = 0; k < starts.size(); ++k) {
            byFood_.changed(k);
            byScore_.changed(k);
        }
        free_.reserve(codes_.size());
        for (size_t i = 0; i < codes_.size(); ++i) {
            if (!radiiOf_[i].empty()) continue;
            if (isBonus(resources_[i])) {
                outside_[size_t(resources_[i])].push_back(i);
            } else if (resources_[i] < 0 && open(i)) {
                free_.push_back(uint32_t(i));
            }
        }
    }

    const Extremes& byFood() const { return byFood_; }
    const Extremes& byScore() const { return byScore_; }

    // No radius with more than mostOfABonusKind of one kind: the rest move to a free tile
    // outside every radius, or become a kind the radii holding them have room for, or go.
    void thin() {
        for (size_t k = 0; k < starts_.size(); ++k)
            for (const TileStep& step : cityRadius) {
                const auto at = grid_.step(starts_[k], step);
                if (!at) continue;
                const int32_t r = resources_[*at];
                if (!isBonus(r) || kinds_[k][size_t(r)] <= mostOfABonusKind) continue;
                if (const auto to = freeTileFor(r)) {
                    move(*at, *to);
                } else {
                    change(*at, roomyKindOn(*at));
                }
            }
    }

    // Each start whose city would not grow at size 3 (start_score.h) gets food: a few bonus
    // resources moved into its radius, as raise moves them, until it would.
    void feed() {
        constexpr int mostMoves = 3;
        for (size_t k = 0; k < starts_.size(); ++k)
            for (int moves = 0; moves < mostMoves && startTerms(ground_, resources_, starts_[k]).surplus <= 0; ++moves)
                if (!raise(k, byFood_.strongest(), Measure::food)) break;
    }

    // One step toward fair by the measure: true when something moved.
    bool step(Measure m) {
        const Extremes& e = m == Measure::food ? byFood_ : byScore_;
        const size_t weak = e.weakest(), strong = e.strongest();
        return raise(weak, strong, m) || lower(strong, weak, m);
    }

private:
    static std::array<bool, 256> takesBonus() {
        std::array<bool, 256> takes{};
        for (size_t code = 0; code < 256; ++code) takes[code] = richestBonusOn(uint8_t(code)) >= 0;
        return takes;
    }
    // Whether a resource may be moved onto the tile: a terrain the resource placement gives
    // bonus resources (not flood plain, as the game's generator), not closed, no start.
    bool open(size_t tile) const {
        return !isStart_[tile] && (closed_.empty() || !closed_[tile]) && takesBonus_[codes_[tile]];
    }
    int32_t foodOf(size_t tile, int32_t r) const { return plainYield(codes_[tile], r, ground_.bonusGrassland(tile)).food; }
    int32_t worthOf(size_t tile, int32_t r) const {
        return plainYield(codes_[tile], r, ground_.bonusGrassland(tile)).weighted();
    }
    // The shield bonus grassland may still add to the tile: plain grassland, free and no start.
    int32_t toComeOn(size_t tile, int32_t r) const {
        return toCome_ && r < 0 && !isStart_[tile] && codes_[tile] == gameCodeOf(Terrain::grassland) ? 1 : 0;
    }
    int32_t gainOf(size_t tile, int32_t r, Measure m) const {
        return m == Measure::food ? foodOf(tile, r) - foodOf(tile, -1) : worthOf(tile, r) - worthOf(tile, -1);
    }

    // Whether every start whose radius holds the tile and whose city grows at size 3 would
    // still grow without the tile's resource.
    bool keepsEveryCityGrowing(size_t tile) {
        const int32_t was = resources_[tile];
        std::vector<bool> grew;
        for (uint32_t k : radiiOf_[tile]) grew.push_back(startTerms(ground_, resources_, starts_[k]).surplus > 0);
        resources_[tile] = -1;
        bool keeps = true;
        for (size_t j = 0; j < grew.size() && keeps; ++j)
            keeps = !grew[j] || startTerms(ground_, resources_, starts_[radiiOf_[tile][j]]).surplus > 0;
        resources_[tile] = was;
        return keeps;
    }

    // Whether kind r may join tile's radii without one holding more than mostOfABonusKind.
    bool roomFor(size_t tile, int32_t r) const {
        for (uint32_t k : radiiOf_[tile])
            if (kinds_[k][size_t(r)] >= mostOfABonusKind) return false;
        return true;
    }
    // A bonus kind the tile allows and its radii have room for; -1 for none.
    int32_t roomyKindOn(size_t tile) {
        const int32_t was = resources_[tile];
        change(tile, -1);
        for (int32_t r = 0; r < defaultResourceTypes; ++r)
            if (r != was && isBonus(r) && resourceAllowedOn(r, codes_[tile]) && roomFor(tile, r)) return r;
        return -1;
    }
    // A free tile outside every radius that allows r, taken from the list of such tiles.
    std::optional<size_t> freeTileFor(int32_t r) {
        for (size_t k = 0; k < free_.size(); ++k) {
            const size_t tile = free_[k];
            if (resources_[tile] >= 0) {
                free_[k--] = free_.back();
                free_.pop_back();
                continue;
            }
            if (!resourceAllowedOn(r, codes_[tile]) || !open(tile)) continue;
            free_[k] = free_.back();
            free_.pop_back();
            return tile;
        }
        return std::nullopt;
    }

    void move(size_t from, size_t to) {
        const int32_t r = resources_[from];
        change(from, -1);
        change(to, r);
        if (radiiOf_[from].empty()) free_.push_back(uint32_t(from));
        if (radiiOf_[to].empty()) outside_[size_t(r)].push_back(to);
    }

    void change(size_t tile, int32_t r) {
        const int32_t was = resources_[tile];
        const int32_t food = foodOf(tile, r) - foodOf(tile, was), worth = worthOf(tile, r) - worthOf(tile, was);
        const int32_t toCome = toComeOn(tile, r) - toComeOn(tile, was);
        resources_[tile] = r;
        for (uint32_t k : radiiOf_[tile]) {
            food_[k] += food;
            low_[k] += worth;
            high_[k] += worth + toCome;
            if (isBonus(was)) --kinds_[k][size_t(was)];
            if (isBonus(r)) ++kinds_[k][size_t(r)];
            byFood_.changed(k);
            byScore_.changed(k);
        }
    }

    // A bonus resource onto a free tile of the weak start's radius: the most it gains by the
    // measure, on a tile no other radius shares where it can; taken from the strong start's
    // radius (off the weak one's) first, else from outside every radius, else from another
    // start's radius where every start that loses it stays ahead of the weak one.
    bool raise(size_t weak, size_t strong, Measure m) {
        const std::vector<int32_t>& value = m == Measure::food ? food_ : low_;
        struct Move {
            size_t from, to;
            int32_t gain;
            bool unshared;
            int source;  // 2 the strong start's radius, 1 outside every radius, 0 another's
        };
        std::optional<Move> best;
        const auto better = [](const Move& a, const Move& b) {
            if (a.gain != b.gain) return a.gain > b.gain;
            if (a.unshared != b.unshared) return a.unshared;
            return a.source > b.source;
        };
        // Per bonus kind: the tile off the weak radius whose starts stay strongest without it,
        // of the strong start's radius first; the other starts' radii are searched only where
        // neither it nor the tiles outside every radius have one to give (a painted layer may
        // hold hundreds of starts).
        std::array<std::optional<size_t>, defaultResourceTypes> donor{};
        std::array<int32_t, defaultResourceTypes> donorLeast{};
        for (int round = 0; round < 2 && !best; ++round) {
            for (size_t k = 0; k < starts_.size(); ++k) {
                if (k == weak || (round == 0) != (k == strong)) continue;
                for (const TileStep& s : cityRadius) {
                    const auto at = grid_.step(starts_[k], s);
                    if (!at || !isBonus(resources_[*at]) || inCityRadius(grid_, starts_[weak], *at)) continue;
                    int32_t least = INT32_MAX;
                    for (uint32_t j : radiiOf_[*at]) least = std::min(least, value[j] - gainOf(*at, resources_[*at], m));
                    const size_t r = size_t(resources_[*at]);
                    if ((!donor[r] || least > donorLeast[r]) && keepsEveryCityGrowing(*at)) {
                        donor[r] = *at;
                        donorLeast[r] = least;
                    }
                }
            }
            for (const TileStep& step : cityRadius) {
                const auto to = grid_.step(starts_[weak], step);
                if (!to || resources_[*to] >= 0 || !open(*to)) continue;
                for (int32_t r = 0; r < defaultResourceTypes; ++r) {
                    if (!isBonus(r) || !resourceAllowedOn(r, codes_[*to]) || !roomFor(*to, r)) continue;
                    const int32_t gain = gainOf(*to, r, m);
                    if (gain <= 0) continue;
                    const std::optional<size_t>& d = donor[size_t(r)];
                    const bool fromStrong = d && radiiOf_[*d].size() == 1 && radiiOf_[*d][0] == strong;
                    const bool staysAhead = d && donorLeast[size_t(r)] >= value[weak] + gain;
                    Move candidate{0, *to, gain, radiiOf_[*to].size() == 1, 0};
                    if (fromStrong) {
                        candidate.from = *d;
                        candidate.source = 2;
                    } else if (!outside_[size_t(r)].empty()) {
                        candidate.from = outside_[size_t(r)].back();
                        candidate.source = 1;
                    } else if (round == 1 && staysAhead) {
                        candidate.from = *d;
                    } else {
                        continue;
                    }
                    if (!best || better(candidate, *best)) best = candidate;
                }
            }
        }
        if (!best) return false;
        if (best->source == 1) outside_[size_t(resources_[best->from])].pop_back();
        move(best->from, best->to);
        return true;
    }

    // The bonus resource of the strong start's radius (off the weak one's) worth most by the
    // measure, out to a free tile outside every radius.
    bool lower(size_t strong, size_t weak, Measure m) {
        if (strong == weak) return false;
        std::optional<size_t> best;
        int32_t bestLoss = 0;
        for (const TileStep& s : cityRadius) {
            const auto at = grid_.step(starts_[strong], s);
            if (!at || !isBonus(resources_[*at]) || inCityRadius(grid_, starts_[weak], *at)) continue;
            const int32_t loss = gainOf(*at, resources_[*at], m);
            if (loss > bestLoss && keepsEveryCityGrowing(*at)) {
                best = *at;
                bestLoss = loss;
            }
        }
        if (!best) return false;
        const auto to = freeTileFor(resources_[*best]);
        if (!to) return false;
        move(*best, *to);
        return true;
    }

    const StartGround& ground_;
    const TileGrid& grid_;
    const std::vector<uint8_t>& codes_;
    std::vector<int32_t>& resources_;
    const std::vector<size_t>& starts_;
    const std::vector<bool>& closed_;
    bool toCome_;
    std::array<bool, 256> takesBonus_ = takesBonus();  // per terrain byte
    RadiusMembers radiiOf_;  // per tile, the starts whose radius holds it
    std::vector<uint8_t> isStart_;
    std::vector<std::array<uint8_t, defaultResourceTypes>> kinds_;  // per start, its radius's bonus tiles by kind
    std::vector<int32_t> food_, low_, high_;                         // per start
    Extremes byFood_, byScore_;                                      // of those, declared after them
    std::array<std::vector<size_t>, defaultResourceTypes> outside_;  // bonus tiles outside every radius, by kind
    // Tiles outside every radius that may take a resource, some since taken: four bytes a tile
    // (a map has fewer tiles than that counts), room for them all at once rather than grown.
    std::vector<uint32_t> free_;
};

}  // namespace

StartScores scoreStarts(const StartGround& ground, const std::vector<int32_t>& resources,
                        const std::vector<size_t>& starts) {
    std::vector<int32_t> scores;
    for (size_t start : starts) scores.push_back(startTerms(ground, resources, start).score());
    return Extremes(scores, scores).values();
}

StartScores balanceStarts(const StartGround& ground, std::vector<int32_t>& resources, const std::vector<size_t>& starts,
                          const std::vector<bool>& closed, bool bonusGrasslandToCome) {
    if (resources.size() != ground.codes().size()) return scoreStarts(ground, resources, starts);
    Balance balance(ground, resources, starts, closed, bonusGrasslandToCome);
    balance.thin();
    balance.feed();
    if (starts.size() < 2) return balance.byScore().values();
    // Each step moves one resource of a radius: a few rounds of the radii bound them. Food
    // first; where the food can be evened out no further, the score still can.
    const size_t steps = 4 * cityRadius.size() * starts.size();
    bool foodStuck = false;
    for (size_t step = 0; step < steps; ++step) {
        const bool fed = foodStuck || balance.byFood().fair(fairFoodPercent);
        if (fed && balance.byScore().fair(fairSharePercent)) break;
        if (balance.step(fed ? Measure::score : Measure::food)) continue;
        if (fed) break;
        foodStuck = true;
    }
    return balance.byScore().values();
}
