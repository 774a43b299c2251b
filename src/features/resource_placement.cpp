#include "features/resource_placement.h"
#include <array>
#include <vector>
#include "features/default_rules.h"
#include "map/terrain.h"
#include "features/seeded_random.h"

namespace {

// Thousandths of the tiles of each terrain that hold a resource on the generator's map.
constexpr std::array<int32_t, terrainCount> shareOfTerrain = {
    99, 133, 86, 23, 0, 132, 143, 127, 138, 135, 0, 31, 33, 0,
};
constexpr int32_t luxuryShareOfLand = 200;  // thousandths of the land's resources
constexpr int32_t strategicSpacing = 3;     // no two of a kind within this many king moves

// The strategic resources, the scarcest terrains first, so that iron and aluminum find their
// hills before horses take some.
constexpr int32_t strategicOrder[] = {1, 6, 2, 3, 7, 4, 5, 0};

// The index of a tile's terrain in the per-terrain tables. Only tiles that some resource may
// lie on are asked, and those name a terrain.
size_t terrainIndex(uint8_t code) { return size_t(*terrainOf(code)); }

bool isStrategic(int32_t r) { return defaultResources[size_t(r)].kind == ResourceKind::strategic; }

class Placement {
public:
    Placement(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<bool>& closed, uint32_t seed)
        : grid_(grid), codes_(codes), random_(SeededRandom::forPlacement(seed, 1)), resources_(codes.size(), -1), nearKind_(codes.size(), 0),
          open_(codes.size(), 0) {
        std::array<int64_t, terrainCount> open{};
        for (size_t i = 0; i < codes.size(); ++i) {
            if ((!closed.empty() && closed[i]) || !anyResourceAllowedOn(codes[i])) continue;
            order_.push_back(uint32_t(i));
            open_[i] = 1;
            ++open[terrainIndex(codes[i])];
        }
        random_.shuffle(order_);
        for (size_t t = 0; t < terrainCount; ++t) {
            target_[t] = (open[t] * shareOfTerrain[t] + 500) / 1000;
            if (isLand(Terrain(t))) landTarget_ += target_[t];
        }
    }

    void strategic(int32_t civilisations) {
        for (int32_t r : strategicOrder) {
            const int32_t ratio = defaultResources[size_t(r)].appearanceRatio;
            const int64_t quota = r == resourceHorses || r == resourceIron ? (int64_t(ratio) * civilisations + 50) / 100
                                                                          : (int64_t(3) * ratio * civilisations + 200) / 400;
            const int64_t wanted = quota < 1 ? 1 : quota;
            const int64_t placed = spread(r, wanted, true);
            if (placed < wanted) spread(r, wanted - placed, false);
        }
    }

    void luxuries() {
        int64_t wanted = (landTarget_ * luxuryShareOfLand + 500) / 1000;
        std::array<int64_t, defaultResourceTypes> placed{};
        for (uint32_t seedTile : order_) {
            if (wanted <= 0) break;
            if (resources_[seedTile] >= 0 || !underTarget(seedTile)) continue;
            const int32_t kind = leastPlacedLuxuryOn(codes_[seedTile], placed);
            if (kind < 0) continue;
            // The cluster grows over the king neighbours of its tiles, in the order they came.
            std::vector<uint32_t> cluster{seedTile};
            put(seedTile, kind);
            const size_t size = 2 + random_.below(2);
            for (size_t k = 0; k < cluster.size() && cluster.size() < size; ++k) {
                grid_.forEachKingNeighbour(cluster[k], [&](size_t n) {
                    if (cluster.size() >= size || !isOpen(n) || !underTarget(n) || !resourceAllowedOn(kind, codes_[n]))
                        return;
                    put(n, kind);
                    cluster.push_back(uint32_t(n));
                });
            }
            placed[size_t(kind)] += int64_t(cluster.size());
            wanted -= int64_t(cluster.size());
        }
    }

    void bonuses() {
        // The bonus resources each terrain allows.
        std::array<std::vector<int32_t>, terrainCount> allowed;
        for (size_t t = 0; t < terrainCount; ++t)
            for (int32_t r = 0; r < defaultResourceTypes; ++r)
                if (defaultResources[size_t(r)].kind == ResourceKind::bonus && resourceAllowedOn(r, gameCodeOf(Terrain(t))))
                    allowed[t].push_back(r);
        for (uint32_t i : order_) {
            if (resources_[i] >= 0 || !underTarget(i)) continue;
            const std::vector<int32_t>& kinds = allowed[terrainIndex(codes_[i])];
            if (!kinds.empty()) put(i, kinds[random_.below(kinds.size())]);
        }
    }

    std::vector<int32_t> take() { return std::move(resources_); }

private:
    bool isOpen(size_t i) const { return open_[i] != 0 && resources_[i] < 0; }
    bool underTarget(size_t i) const {
        const size_t t = terrainIndex(codes_[i]);
        return placedOn_[t] < target_[t];
    }
    // Strategic resources may go beyond a terrain's share, to half as much again and at
    // least one: a map of few hills still gets its iron.
    bool underStrategicCap(size_t i) const {
        const size_t t = terrainIndex(codes_[i]);
        const int64_t cap = target_[t] + (target_[t] + 1) / 2;
        return placedOn_[t] < (cap < 1 ? 1 : cap);
    }

    void put(size_t i, int32_t r) {
        resources_[i] = r;
        ++placedOn_[terrainIndex(codes_[i])];
        if (!isStrategic(r)) return;
        const uint8_t bit = uint8_t(1u << r);  // the strategic resources are 0-7
        for (int32_t du = -strategicSpacing; du <= strategicSpacing; ++du)
            for (int32_t dv = -strategicSpacing; dv <= strategicSpacing; ++dv)
                if (auto n = grid_.step(i, {du - dv, du + dv})) nearKind_[*n] = uint8_t(nearKind_[*n] | bit);
    }

    bool kindAdjacent(size_t i, int32_t r) const {
        bool found = false;
        grid_.forEachKingNeighbour(i, [&](size_t n) { found = found || resources_[n] == r; });
        return found;
    }

    // Up to count more of strategic resource r, spaced apart (or, the second time round, at
    // least not side by side).
    int64_t spread(int32_t r, int64_t count, bool spaced) {
        int64_t placed = 0;
        for (uint32_t i : order_) {
            if (placed >= count) break;
            if (resources_[i] >= 0 || !resourceAllowedOn(r, codes_[i]) || !underStrategicCap(i)) continue;
            if (spaced ? (nearKind_[i] >> r & 1) != 0 : kindAdjacent(i, r)) continue;
            put(i, r);
            ++placed;
        }
        return placed;
    }

    int32_t leastPlacedLuxuryOn(uint8_t code, const std::array<int64_t, defaultResourceTypes>& placed) {
        int32_t best = -1;
        size_t ties = 0;
        for (int32_t r = 0; r < defaultResourceTypes; ++r) {
            if (defaultResources[size_t(r)].kind != ResourceKind::luxury || !resourceAllowedOn(r, code)) continue;
            if (best < 0 || placed[size_t(r)] < placed[size_t(best)]) {
                best = r;
                ties = 1;
            } else if (placed[size_t(r)] == placed[size_t(best)] && random_.below(++ties) == 0) {
                best = r;
            }
        }
        return best;
    }

    const TileGrid& grid_;
    const std::vector<uint8_t>& codes_;
    SeededRandom random_;
    std::vector<int32_t> resources_;
    std::vector<uint8_t> nearKind_;  // bit r: a strategic resource r lies within the spacing
    std::vector<uint8_t> open_;      // may take a resource
    std::vector<uint32_t> order_;    // the open tiles, shuffled
    std::array<int64_t, terrainCount> target_{};
    std::array<int64_t, terrainCount> placedOn_{};
    int64_t landTarget_ = 0;
};

}  // namespace

std::vector<int32_t> placeResources(const TileGrid& grid, const std::vector<uint8_t>& codes,
                                    const std::vector<bool>& closed, int32_t civilisations, uint32_t seed) {
    Placement placement(grid, codes, closed, seed);
    placement.strategic(civilisations);
    placement.luxuries();
    placement.bonuses();
    return placement.take();
}

int32_t richestBonusOn(uint8_t code) {
    const std::optional<Terrain> terrain = terrainOf(code);
    if (!terrain || shareOfTerrain[size_t(*terrain)] == 0) return -1;
    int32_t best = -1;
    for (int32_t r = 0; r < defaultResourceTypes; ++r) {
        if (defaultResources[size_t(r)].kind != ResourceKind::bonus || !resourceAllowedOn(r, code)) continue;
        if (best < 0 || defaultResources[size_t(r)].yield.sum() > defaultResources[size_t(best)].yield.sum()) best = r;
    }
    return best;
}
