#include "features/resource_shares.h"
#include <optional>
#include <tuple>
#include <utility>
#include "features/luxury_placement.h"

namespace {

// The tiles within reach of a tile by the game's distance, itself among them, each with its
// distance: on the game's axes the larger of |du| and |dv| plus half the smaller. On a
// wrapping map narrower than the reach two steps can come round to one tile, which then comes
// twice: no harm to a search for the best.
std::vector<NearTile> tilesWithin(const TileGrid& grid, size_t centre, int32_t reach) {
    std::vector<NearTile> tiles;
    for (int32_t du = -reach; du <= reach; ++du)
        for (int32_t dv = -reach; dv <= reach; ++dv) {
            const int32_t u = du < 0 ? -du : du, v = dv < 0 ? -dv : dv;
            const int32_t distance = u > v ? u + v / 2 : v + u / 2;
            if (distance > reach) continue;
            if (const std::optional<size_t> at = grid.step(centre, {du - dv, du + dv})) tiles.push_back({*at, distance});
        }
    return tiles;
}

}  // namespace

StartShares::StartShares(ResourceLayout& layout, const std::vector<size_t>& starts,
                         const std::vector<int32_t>& landmassOfTile)
    : layout_(layout), starts_(starts), landmass_(landmassOfTile), near_(starts.size()) {}

const std::vector<NearTile>& StartShares::near(size_t k) {
    if (near_[k].empty()) near_[k] = tilesWithin(layout_.grid(), starts_[k], shareReach);
    return near_[k];
}

void StartShares::giveHorsesAndIron() {
    // Every start's iron first, the scarcer, then every start's horses.
    for (const auto& [r, other] : {std::pair{resourceIron, resourceHorses}, std::pair{resourceHorses, resourceIron}})
        for (size_t k = 0; k < starts_.size(); ++k)
            if (starts_[k] < layout_.grid().tileCount()) giveStrategic(k, r, other);
}

void StartShares::giveLuxuries() {
    for (size_t k = 0; k < starts_.size(); ++k)
        if (starts_[k] < layout_.grid().tileCount()) giveLuxury(k);
}

void StartShares::giveStrategic(size_t k, int32_t r, int32_t other) {
    const size_t start = starts_[k];
    std::optional<size_t> best;
    std::tuple<bool, bool, bool, uint32_t> bestKey{};
    for (const auto& [t, distance] : near(k)) {
        if (!sameLand(start, t)) continue;
        if (layout_.resource(t) == r) return;
        if (!layout_.mayTake(t, r)) continue;
        // Spaced from its kind first, then off the other kind's terrain, then below the
        // terrain's cap, then the order's.
        const std::tuple<bool, bool, bool, uint32_t> key{layout_.nearItsKind(t, r), resourceAllowedOn(other, layout_.code(t)),
                                                         !layout_.underStrategicCap(t), layout_.rank(t)};
        if (!best || key < bestKey) {
            best = t;
            bestKey = key;
        }
    }
    if (best) layout_.put(*best, r);
}

void StartShares::giveLuxury(size_t k) {
    const size_t start = starts_[k];
    for (const auto& [t, distance] : near(k)) {
        const int32_t held = layout_.resource(t);
        if (held >= firstLuxury && held < firstLuxury + luxuryKinds && distance <= luxuryReach) return;
    }
    std::optional<size_t> best;
    int32_t bestKind = -1;
    std::tuple<bool, int64_t, bool, uint32_t> bestKey{};
    // The kinds from one drawn for the start: of equals the first met wins, and no kind is
    // met first everywhere.
    const int32_t turn = int32_t(layout_.random().below(luxuryKinds));
    for (const auto& [t, distance] : near(k)) {
        if (!layout_.isFree(t) || distance > luxuryReach) continue;
        const uint16_t terrainBit = uint16_t(1u << layout_.terrainIndex(t));
        for (int32_t j = 0; j < luxuryKinds; ++j) {
            const int32_t r = firstLuxury + (turn + j) % luxuryKinds;
            if ((defaultResources[size_t(r)].allowedTerrains & terrainBit) == 0) continue;
            // On the start's own land first, then the kind with fewest tiles, then room for a
            // cluster, then the order's; the room only asked where the rest could win.
            const std::pair<bool, int64_t> first{!sameLand(start, t), layout_.count(r)};
            if (best && first > std::pair<bool, int64_t>{std::get<0>(bestKey), std::get<1>(bestKey)}) continue;
            const bool room = layout_.grid().anyKingNeighbour(layout_.grid().placeOf(t),
                                                              [&](size_t n) { return layout_.mayTake(n, r); });
            const std::tuple<bool, int64_t, bool, uint32_t> key{first.first, first.second, !room, layout_.rank(t)};
            if (!best || key < bestKey) {
                best = t;
                bestKind = r;
                bestKey = key;
            }
        }
    }
    if (best) layout_.putCluster(*best, bestKind, 2 + layout_.random().below(2), false);
}

bool StartShares::sameLand(size_t a, size_t b) const { return landmass_.empty() || landmass_[a] == landmass_[b]; }

bool owedToAStart(const ResourceLayout& layout, const std::vector<size_t>& starts,
                  const std::vector<int32_t>& landmassOfTile, size_t tile) {
    const int32_t held = layout.resource(tile);
    const bool luxury = held >= firstLuxury && held < firstLuxury + luxuryKinds;
    if (!luxury && held != resourceHorses && held != resourceIron) return false;
    const int32_t reach = luxury ? luxuryReach : shareReach;
    const auto sameLand = [&](size_t a, size_t b) { return luxury || landmassOfTile.empty() || landmassOfTile[a] == landmassOfTile[b]; };
    const auto counts = [&](size_t t) {
        const int32_t r = layout.resource(t);
        return luxury ? r >= firstLuxury && r < firstLuxury + luxuryKinds : r == held;
    };
    for (size_t start : starts) {
        if (start >= layout.grid().tileCount() || !sameLand(start, tile) || layout.grid().distance(start, tile) > reach) continue;
        int32_t near = 0;
        for (const auto& [t, distance] : tilesWithin(layout.grid(), start, reach)) near += sameLand(start, t) && counts(t);
        if (near <= 1) return true;
    }
    return false;
}
