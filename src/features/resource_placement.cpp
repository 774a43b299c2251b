#include "features/resource_placement.h"
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include "features/default_rules.h"
#include "features/luxury_placement.h"
#include "features/resource_layout.h"
#include "features/resource_shares.h"
#include "map/terrain.h"

namespace {

constexpr int32_t strategicKinds = 8;  // the default rules' strategic resources are 0-7
constexpr int32_t firstBonus = 16;     // and their bonus resources 16-25
constexpr int32_t bonusKinds = defaultResourceTypes - firstBonus;
constexpr int32_t mostOfABonusNearAStart = 2;

// The strategic resources in their turns, the scarcest terrains first, so that iron and
// aluminum find their hills before horses take some.
constexpr int32_t strategicOrder[] = {1, 6, 2, 3, 7, 4, 5, 0};

bool allowsOn(int32_t r, size_t terrain) { return (defaultResources[size_t(r)].allowedTerrains >> terrain & 1u) != 0; }

// Where no free tile allows a kind, a tile that does, taken from the kind with most tiles
// (two at least) where no start's share is lost: on a small island the clusters and the
// shares can fill the few forest tiles before the last forest kind comes.
std::optional<size_t> tileToShare(const ResourceLayout& layout, const ResourceGround& ground, int32_t r) {
    std::optional<size_t> best;
    for (uint32_t tile : layout.order()) {
        const int32_t held = layout.resource(tile);
        if (held < 0 || held == r || held >= firstLuxury + luxuryKinds || layout.count(held) < 2) continue;
        if (!resourceAllowedOn(r, layout.code(tile))) continue;
        if (best && layout.count(held) <= layout.count(layout.resource(*best))) continue;
        if (owedToAStart(layout, ground.starts, ground.landmassOfTile, tile)) continue;
        best = tile;
    }
    return best;
}

// One of every kind from first to end (the strategic ones, or the luxuries) that an open tile
// allows. The kinds with fewest free tiles allowing them go first, and each takes a tile of
// the terrain whose free tiles the kinds after it need least (fewest of them allowed there
// for its free tiles); a luxury a tile beside which its kind has room, so that it starts a
// cluster. Beyond the terrains' targets where need be: a kind present comes before the
// generator's proportions.
void everyKindOnce(ResourceLayout& layout, const ResourceGround& ground, int32_t first, int32_t end) {
    std::vector<std::pair<int64_t, int32_t>> kinds;  // (free tiles allowing it, kind)
    std::array<int64_t, terrainCount> demand{};      // per terrain, the kinds still to come allowed on it
    for (int32_t r = first; r < end; ++r) {
        int64_t tiles = 0, open = 0;
        for (size_t t = 0; t < terrainCount; ++t) {
            tiles += allowsOn(r, t) ? layout.freeOn(t) : 0;
            open += allowsOn(r, t) ? layout.openOn(t) : 0;
        }
        if (open == 0) continue;
        kinds.push_back({tiles, r});
        for (size_t t = 0; t < terrainCount; ++t) demand[t] += allowsOn(r, t);
    }
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [tiles, r] : kinds) {
        for (size_t t = 0; t < terrainCount; ++t) demand[t] -= allowsOn(r, t);
        if (layout.count(r) > 0) continue;  // a start's share
        const bool luxury = r >= firstLuxury;
        // The terrains the kind may lie on, those the kinds after it need least first
        // (demand / free, compared across; of equal need the lower terrain).
        std::vector<size_t> terrains;
        for (size_t t = 0; t < terrainCount; ++t)
            if (allowsOn(r, t) && layout.freeOn(t) > 0) terrains.push_back(t);
        std::stable_sort(terrains.begin(), terrains.end(), [&](size_t a, size_t b) {
            return demand[a] * layout.freeOn(b) < demand[b] * layout.freeOn(a);
        });
        // The first tile of a terrain's order that may take it, and where asked with room
        // beside it for a cluster.
        const auto firstOn = [&](size_t t, bool room) -> std::optional<size_t> {
            for (uint32_t tile : layout.orderOn(t)) {
                if (!layout.mayTake(tile, r)) continue;
                if (!room || layout.grid().anyKingNeighbour(layout.grid().placeOf(tile),
                                                            [&](size_t n) { return layout.mayTake(n, r); }))
                    return tile;
            }
            return std::nullopt;
        };
        // A luxury where it has room on the least needed terrain that gives it some; else
        // (and a strategic kind) on the least needed terrain.
        std::optional<size_t> best;
        for (size_t t : terrains)
            if (!best && luxury) best = firstOn(t, true);
        if (!best && !terrains.empty()) best = firstOn(terrains.front(), false);
        if (!best) {
            best = tileToShare(layout, ground, r);
            if (!best) continue;
            layout.remove(*best);
        }
        if (luxury) {
            layout.putCluster(*best, r, 2 + layout.random().below(2), false);
        } else {
            layout.put(*best, r);
        }
    }
}

// The strategic resources to their quotas, one of each kind in turn: spaced from its kind
// while the land allows, then at least not side by side.
void strategicQuotas(ResourceLayout& layout, int32_t civilisations) {
    std::array<int64_t, strategicKinds> quota{};
    for (int32_t r : strategicOrder) {
        const int32_t ratio = defaultResources[size_t(r)].appearanceRatio;
        quota[size_t(r)] = r == resourceHorses || r == resourceIron ? (int64_t(ratio) * civilisations + 50) / 100
                                                                    : (int64_t(3) * ratio * civilisations + 200) / 400;
    }
    for (const bool spaced : {true, false}) {
        std::array<KindCursor, strategicKinds> cursors;
        for (int32_t r = 0; r < strategicKinds; ++r) cursors[size_t(r)] = KindCursor(r);
        for (bool placed = true; placed;) {
            placed = false;
            for (int32_t r : strategicOrder) {
                if (layout.count(r) >= quota[size_t(r)]) continue;
                size_t tile = 0;
                const auto suits = [&](size_t i) {
                    return layout.mayTake(i, r) && layout.underStrategicCap(i) &&
                           !(spaced ? layout.nearItsKind(i, r) : layout.besideItsKind(i, r));
                };
                if (!cursors[size_t(r)].find(layout, suits, tile)) continue;
                layout.put(tile, r);
                placed = true;
            }
        }
    }
}

// Per start, how many of each bonus kind its city radius holds, so that none gets a third.
class BonusesNearStarts {
public:
    BonusesNearStarts(const TileGrid& grid, const std::vector<size_t>& starts)
        : held_(starts.size()), nearAStart_(grid.tileCount(), false) {
        for (size_t k = 0; k < starts.size(); ++k)
            for (const TileStep& s : cityRadius)
                if (const auto at = grid.step(starts[k], s)) {
                    radii_.push_back({*at, k});
                    nearAStart_[*at] = true;
                }
        std::sort(radii_.begin(), radii_.end());
    }
    bool mayTake(size_t tile, int32_t bonus) const {
        if (!nearAStart_[tile]) return true;
        for (auto it = first(tile); it != radii_.end() && it->first == tile; ++it)
            if (held_[it->second][size_t(bonus - firstBonus)] >= mostOfABonusNearAStart) return false;
        return true;
    }
    void took(size_t tile, int32_t bonus) {
        if (!nearAStart_[tile]) return;
        for (auto it = first(tile); it != radii_.end() && it->first == tile; ++it) ++held_[it->second][size_t(bonus - firstBonus)];
    }

private:
    std::vector<std::pair<size_t, size_t>>::const_iterator first(size_t tile) const {
        return std::lower_bound(radii_.begin(), radii_.end(), std::pair<size_t, size_t>{tile, 0});
    }
    std::vector<std::pair<size_t, size_t>> radii_;  // (tile, start) for each tile of each radius, sorted
    std::vector<std::array<int32_t, bonusKinds>> held_;
    std::vector<bool> nearAStart_;  // per tile, in some start's radius: most are not, and skip the search
};

void bonuses(ResourceLayout& layout, const std::vector<size_t>& starts) {
    // The bonus resources each terrain allows.
    std::array<std::vector<int32_t>, terrainCount> allowed;
    for (size_t t = 0; t < terrainCount; ++t)
        for (int32_t r = firstBonus; r < defaultResourceTypes; ++r)
            if (allowsOn(r, t)) allowed[t].push_back(r);
    BonusesNearStarts nearStarts(layout.grid(), starts);
    std::vector<int32_t> kinds;
    for (uint32_t i : layout.order()) {
        if (!layout.isFree(i) || !layout.underTarget(i)) continue;
        kinds.clear();
        for (int32_t r : allowed[layout.terrainIndex(i)])
            if (nearStarts.mayTake(i, r)) kinds.push_back(r);
        if (kinds.empty()) continue;
        const int32_t r = kinds[layout.random().below(kinds.size())];
        layout.put(i, r);
        nearStarts.took(i, r);
    }
}

}  // namespace

std::vector<int32_t> placeResources(const ResourceGround& ground, int32_t civilisations, uint32_t seed) {
    ResourceLayout layout(ground.grid, ground.codes, ground.closed, seed);
    const int32_t luxuriesWithRoom = luxuryKindsWithRoom(layout);
    StartShares shares(layout, ground.starts, ground.landmassOfTile);
    shares.giveHorsesAndIron();
    everyKindOnce(layout, ground, 0, strategicKinds);
    strategicQuotas(layout, civilisations);
    shares.giveLuxuries();
    everyKindOnce(layout, ground, firstLuxury, firstLuxury + luxuryKinds);
    placeLuxuries(layout);
    keepLuxuriesFromCrowding(layout, ground.starts, luxuriesWithRoom);
    bonuses(layout, ground.starts);
    return layout.take();
}

int32_t richestBonusOn(uint8_t code) {
    const std::optional<Terrain> terrain = terrainOf(code);
    if (!terrain || generatorShareOf(*terrain) == 0) return -1;
    int32_t best = -1;
    for (int32_t r = firstBonus; r < defaultResourceTypes; ++r) {
        if (!resourceAllowedOn(r, code)) continue;
        if (best < 0 || defaultResources[size_t(r)].yield.sum() > defaultResources[size_t(best)].yield.sum()) best = r;
    }
    return best;
}
