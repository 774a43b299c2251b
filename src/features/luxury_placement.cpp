#include "features/luxury_placement.h"
#include <algorithm>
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

// The luxury tiles of each kind, and per start how many luxuries lie within its reach: what
// may give a tile back without leaving a start without one.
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

    // The kind's tiles, the last of the layout's order first: the same choices for the same
    // seed.
    std::vector<size_t> ofKind(int32_t kind) {
        std::vector<size_t>& tiles = ofKind_[size_t(kind - firstLuxury)];
        std::vector<size_t> kept;
        for (size_t tile : tiles)
            if (layout_.resource(tile) == kind) kept.push_back(tile);
        std::sort(kept.begin(), kept.end(), [&](size_t a, size_t b) { return layout_.rank(a) > layout_.rank(b); });
        tiles = kept;
        return kept;
    }

    // Whether the tiles (one or two) may go without a start losing its last luxury near.
    bool mayGo(size_t a, std::optional<size_t> b) const {
        for (size_t k = 0; k < starts_.size(); ++k) {
            const int32_t going = reaches(k, a) + (b ? reaches(k, *b) : 0);
            if (going > 0 && nearStart_[k] <= going) return false;
        }
        return true;
    }

    void gone(size_t tile) {
        for (size_t k = 0; k < starts_.size(); ++k) nearStart_[k] -= reaches(k, tile);
    }

private:
    int32_t reaches(size_t start, size_t tile) const { return layout_.grid().distance(starts_[start], tile) <= luxuryReach; }

    const ResourceLayout& layout_;
    const std::vector<size_t>& starts_;
    std::array<std::vector<size_t>, luxuryKinds> ofKind_;
    std::vector<int32_t> nearStart_;
};

// The tiles of its kind beside a luxury tile.
std::vector<size_t> kindBeside(const ResourceLayout& layout, size_t tile) {
    std::vector<size_t> beside;
    layout.grid().forEachKingNeighbour(tile, [&](size_t n) {
        if (n != tile && layout.resource(n) == layout.resource(tile)) beside.push_back(n);
    });
    return beside;
}

// Gives back about excess tiles of the kind, so that its clusters stay clusters: first lone
// tiles, then tiles whose neighbours of the kind keep another beside them (the end of a row
// of three), then pairs alone, both tiles. Never the kind's last tile, nor a start's last
// luxury near. Returns how many went.
int64_t giveBack(ResourceLayout& layout, LuxuryTiles& luxuries, int32_t kind, int64_t excess) {
    int64_t given = 0;
    for (int32_t pass = 0; pass < 3 && given < excess; ++pass) {
        for (size_t tile : luxuries.ofKind(kind)) {
            if (given >= excess || layout.count(kind) <= 1) break;
            if (layout.resource(tile) != kind) continue;
            const std::vector<size_t> beside = kindBeside(layout, tile);
            std::optional<size_t> partner;
            if (pass == 0 && !beside.empty()) continue;
            if (pass == 1) {
                if (beside.empty()) continue;
                bool othersKeepOne = true;
                for (size_t n : beside) othersKeepOne = othersKeepOne && kindBeside(layout, n).size() > 1;
                if (!othersKeepOne) continue;
            }
            if (pass == 2) {
                if (beside.size() != 1 || kindBeside(layout, beside[0]).size() != 1 || layout.count(kind) <= 2) continue;
                partner = beside[0];
            }
            if (!luxuries.mayGo(tile, partner)) continue;
            for (std::optional<size_t> going : {std::optional<size_t>(tile), partner}) {
                if (!going) continue;
                luxuries.gone(*going);
                layout.remove(*going);
                ++given;
            }
        }
    }
    return given;
}

}  // namespace

int32_t luxuryKindsWithRoom(const ResourceLayout& layout) {
    // Per terrain, the luxury kinds it allows (bit k: kind firstLuxury + k); a kind has room
    // where an open tile and an open neighbour both allow it. Each pair is met from both
    // tiles, so the steps to one side (E, SE, S, SW) meet every pair once.
    std::array<uint32_t, terrainCount> allowed{};
    for (int32_t k = 0; k < luxuryKinds; ++k)
        for (size_t t = 0; t < terrainCount; ++t)
            if (defaultResources[size_t(firstLuxury + k)].allowedTerrains >> t & 1u) allowed[t] |= 1u << k;
    constexpr uint32_t every = (1u << luxuryKinds) - 1;
    uint32_t room = 0;
    for (uint32_t tile : layout.order()) {
        const uint32_t here = allowed[layout.terrainIndex(tile)] & ~room;
        if (here == 0) continue;
        const TilePlace place = layout.grid().placeOf(tile);
        for (const TileStep& s : {stepE, stepSE, stepS, stepSW})
            if (const auto n = layout.grid().step(place, s); n && layout.isOpen(*n)) room |= here & allowed[layout.terrainIndex(*n)];
        if (room == every) break;
    }
    return __builtin_popcount(room);
}

void placeLuxuries(ResourceLayout& layout) {
    int64_t placed = 0;
    for (int32_t r = firstLuxury; r < firstLuxury + luxuryKinds; ++r) placed += layout.count(r);
    int64_t wanted = (layout.landTarget() * luxuryShareOfLand + 500) / 1000 - placed;
    std::array<KindCursor, luxuryKinds> cursors;
    for (int32_t k = 0; k < luxuryKinds; ++k) cursors[size_t(k)] = KindCursor(firstLuxury + k);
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
    // With one kind alone that has room, a cap would strip the map down to its lone tiles.
    if (kindsWithRoom < 2) return;
    const int64_t parts = kindsWithRoom >= 5 ? 4 : 2;
    std::optional<LuxuryTiles> luxuries;  // listed once a kind has to give back
    for (;;) {
        int64_t total = 0;
        int32_t largest = firstLuxury;
        for (int32_t r = firstLuxury; r < firstLuxury + luxuryKinds; ++r) {
            total += layout.count(r);
            if (layout.count(r) > layout.count(largest)) largest = r;
        }
        if (layout.count(largest) * parts <= total) return;
        if (!luxuries) luxuries.emplace(layout, starts);
        // It may hold n where n * parts <= n + the others.
        const int64_t most = (total - layout.count(largest)) / (parts - 1);
        if (giveBack(layout, *luxuries, largest, layout.count(largest) - most) == 0) return;
    }
}
