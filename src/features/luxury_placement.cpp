#include "features/luxury_placement.h"
#include <array>
#include <optional>

namespace {

constexpr int32_t luxuryShareOfLand = 200;  // thousandths of the land's resources

bool isLuxury(int32_t r) { return r >= firstLuxury && r < firstLuxury + luxuryKinds; }

// A free tile that allows the kind, below its target, with such a tile beside it: the seed of
// a cluster of two at least.
bool seedsCluster(const ResourceLayout& layout, size_t tile, int32_t kind) {
    if (!layout.mayTake(tile, kind) || !layout.underTarget(tile)) return false;
    return layout.grid().anyKingNeighbour(layout.grid().placeOf(tile), [&](size_t n) {
        return layout.mayTake(n, kind) && layout.underTarget(n);
    });
}

// The luxury tiles, each with the starts whose reach holds it, and per start how many luxuries
// its reach holds: what may give a tile back without leaving a start without one.
class LuxuryTiles {
public:
    LuxuryTiles(const ResourceLayout& layout, const std::vector<size_t>& starts) : layout_(layout), starts_(starts) {
        for (size_t i = 0; i < layout.grid().tileCount(); ++i)
            if (isLuxury(layout.resource(i))) ofKind_[size_t(layout.resource(i) - firstLuxury)].push_back(i);
        nearStart_.assign(starts.size(), 0);
        for (const std::vector<size_t>& tiles : ofKind_)
            for (size_t tile : tiles)
                for (size_t k = 0; k < starts.size(); ++k) nearStart_[k] += reaches(k, tile);
    }

    const std::vector<size_t>& ofKind(int32_t kind) const { return ofKind_[size_t(kind - firstLuxury)]; }

    // Whether the tiles (one or two) may go without a start losing its last luxury near.
    bool mayGo(size_t a, std::optional<size_t> b) const {
        for (size_t k = 0; k < starts_.size(); ++k) {
            const int32_t going = reaches(k, a) + (b ? reaches(k, *b) : 0);
            if (going > 0 && nearStart_[k] <= going) return false;
        }
        return true;
    }

    void gone(size_t tile) {
        std::vector<size_t>& tiles = ofKind_[size_t(layout_.resource(tile) - firstLuxury)];
        for (size_t k = 0; k < tiles.size(); ++k)
            if (tiles[k] == tile) {
                tiles[k] = tiles.back();
                tiles.pop_back();
                break;
            }
        for (size_t k = 0; k < starts_.size(); ++k) nearStart_[k] -= reaches(k, tile);
    }

private:
    int32_t reaches(size_t start, size_t tile) const { return layout_.grid().distance(starts_[start], tile) <= luxuryReach; }

    const ResourceLayout& layout_;
    const std::vector<size_t>& starts_;
    std::array<std::vector<size_t>, luxuryKinds> ofKind_;
    std::vector<int32_t> nearStart_;
};

// The tiles of a luxury kind's cluster beside a tile.
std::vector<size_t> kindBeside(const ResourceLayout& layout, size_t tile) {
    std::vector<size_t> beside;
    layout.grid().forEachKingNeighbour(tile, [&](size_t n) {
        if (n != tile && layout.resource(n) == layout.resource(tile)) beside.push_back(n);
    });
    return beside;
}

// What the largest kind gives back first: a lone tile (0), a tile whose neighbours of its
// kind keep another beside them (1), a pair alone (2, both go). None where nothing may go.
struct GiveBack {
    size_t tile;
    std::optional<size_t> partner;
    int32_t order;
};
std::optional<GiveBack> whatToGiveBack(const ResourceLayout& layout, const LuxuryTiles& luxuries, int32_t kind) {
    std::optional<GiveBack> best;
    const bool pairsMayGo = layout.count(kind) > 2;
    for (size_t tile : luxuries.ofKind(kind)) {
        const std::vector<size_t> beside = kindBeside(layout, tile);
        GiveBack candidate{tile, std::nullopt, 0};
        if (!beside.empty()) {
            bool othersKeepOne = true;
            for (size_t n : beside) othersKeepOne = othersKeepOne && kindBeside(layout, n).size() > 1;
            if (othersKeepOne) {
                candidate.order = 1;
            } else if (beside.size() == 1 && pairsMayGo) {
                candidate = {tile, beside[0], 2};
            } else {
                continue;
            }
        }
        if (!luxuries.mayGo(candidate.tile, candidate.partner)) continue;
        // Among equals the last of the order: the same choice for the same seed.
        if (!best || candidate.order < best->order ||
            (candidate.order == best->order && layout.rank(tile) > layout.rank(best->tile)))
            best = candidate;
    }
    return best;
}

}  // namespace

int32_t luxuryKindsWithRoom(const ResourceLayout& layout) {
    int32_t kinds = 0;
    for (int32_t r = firstLuxury; r < firstLuxury + luxuryKinds; ++r) {
        bool room = false;
        for (uint32_t tile : layout.order()) {
            room = layout.isOpen(tile) && resourceAllowedOn(r, layout.code(tile)) &&
                   layout.grid().anyKingNeighbour(layout.grid().placeOf(tile), [&](size_t n) {
                       return layout.isOpen(n) && resourceAllowedOn(r, layout.code(n));
                   });
            if (room) break;
        }
        kinds += room;
    }
    return kinds;
}

void placeLuxuries(ResourceLayout& layout) {
    int64_t placed = 0;
    for (int32_t r = firstLuxury; r < firstLuxury + luxuryKinds; ++r) placed += layout.count(r);
    int64_t wanted = (layout.landTarget() * luxuryShareOfLand + 500) / 1000 - placed;
    std::array<OrderCursor, luxuryKinds> cursors{};
    std::array<bool, luxuryKinds> full{};
    while (wanted > 0) {
        // The kind with fewest tiles that may still grow, the tie at random.
        int32_t kind = -1;
        size_t ties = 0;
        for (int32_t r = firstLuxury; r < firstLuxury + luxuryKinds; ++r) {
            if (full[size_t(r - firstLuxury)]) continue;
            if (kind < 0 || layout.count(r) < layout.count(kind)) {
                kind = r;
                ties = 1;
            } else if (layout.count(r) == layout.count(kind) && layout.random().below(++ties) == 0) {
                kind = r;
            }
        }
        if (kind < 0) break;
        size_t seed = 0;
        if (!cursors[size_t(kind - firstLuxury)].find(layout, [&](size_t i) { return seedsCluster(layout, i, kind); }, seed)) {
            full[size_t(kind - firstLuxury)] = true;
            continue;
        }
        wanted -= int64_t(layout.putCluster(seed, kind, 2 + layout.random().below(2), true));
    }
}

void keepLuxuriesFromCrowding(ResourceLayout& layout, const std::vector<size_t>& starts, int32_t kindsWithRoom) {
    const int64_t parts = kindsWithRoom >= 5 ? 4 : 2;
    LuxuryTiles luxuries(layout, starts);
    for (;;) {
        int64_t total = 0;
        int32_t largest = firstLuxury;
        for (int32_t r = firstLuxury; r < firstLuxury + luxuryKinds; ++r) {
            total += layout.count(r);
            if (layout.count(r) > layout.count(largest)) largest = r;
        }
        if (layout.count(largest) * parts <= total || layout.count(largest) <= 1) return;
        const std::optional<GiveBack> give = whatToGiveBack(layout, luxuries, largest);
        if (!give) return;
        for (std::optional<size_t> tile : {std::optional<size_t>(give->tile), give->partner}) {
            if (!tile) continue;
            luxuries.gone(*tile);
            layout.remove(*tile);
        }
    }
}
