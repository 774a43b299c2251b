/*
 * Keeps the running tally behind resource placement. The constructor fixes the open tiles, their
 * shuffled order and each terrain's target; after that put and remove change a tile and its
 * terrain's counts together, so the checks in the header are right after every step. The grid and
 * codes are held by reference and must outlive the layout.
 */
#include "features/resource_layout.h"
#include <cstdint>
#include "biq/last_map.h"

namespace {

static_assert(lastMapTileLimit - 1 <= UINT16_MAX, "a rank per open tile in two bytes");

// Thousandths of the tiles of each terrain that hold a resource on the generator's map.
constexpr std::array<int32_t, terrainCount> shareOfTerrain = {
    99, 133, 86, 23, 0, 132, 143, 127, 138, 135, 0, 31, 33, 0,
};

bool isStrategic(int32_t r) { return defaultResources[size_t(r)].kind == ResourceKind::strategic; }

}  // namespace

int32_t generatorShareOf(Terrain terrain) { return shareOfTerrain[size_t(terrain)]; }

ResourceLayout::ResourceLayout(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<bool>& closed,
                               uint32_t seed)
    : grid_(grid), codes_(codes), random_(SeededRandom::forPlacement(seed, 1)), resources_(codes.size(), -1),
      nearKind_(codes.size(), 0), open_(codes.size(), 0), rank_(codes.size(), 0) {
    order_.reserve(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        if ((!closed.empty() && closed[i]) || !anyResourceAllowedOn(codes[i])) continue;
        order_.push_back(uint32_t(i));
        open_[i] = 1;
        ++openOn_[terrainIndex(i)];
    }
    freeOn_ = openOn_;
    for (size_t t = 0; t < terrainCount; ++t) orderOn_[t].reserve(size_t(openOn_[t]));
    random_.shuffle(order_);
    // Walking the shuffled order leaves each terrain's list in rising rank, so KindCursor need
    // only compare one candidate per terrain.
    for (size_t k = 0; k < order_.size(); ++k) {
        rank_[order_[k]] = uint16_t(k);
        orderOn_[terrainIndex(order_[k])].push_back(order_[k]);
    }
    for (size_t t = 0; t < terrainCount; ++t) {
        // Rounds to the nearest whole tile: 50 open tiles at a share of 99 give (4950 + 500) /
        // 1000 = 5.
        target_[t] = (openOn_[t] * shareOfTerrain[t] + 500) / 1000;
        if (isLand(Terrain(t))) landTarget_ += target_[t];
    }
}

bool ResourceLayout::besideItsKind(size_t tile, int32_t resource) const {
    return grid_.anyKingNeighbour(grid_.placeOf(tile), [&](size_t n) { return resources_[n] == resource; });
}

// The tile must be open and hold no resource: putting over one would count it twice in placedOn_
// and freeOn_.
void ResourceLayout::put(size_t tile, int32_t r) {
    resources_[tile] = r;
    ++counts_[size_t(r)];
    const size_t t = terrainIndex(tile);
    ++placedOn_[t];
    --freeOn_[t];
    if (!isStrategic(r)) return;
    const uint8_t bit = uint8_t(1u << r);  // the strategic resources are 0-7
    // Covers a 7 by 7 square of king moves around the tile, itself included; du 1, dv 0 becomes
    // the grid step (1, 1).
    for (int32_t du = -strategicSpacing; du <= strategicSpacing; ++du)
        for (int32_t dv = -strategicSpacing; dv <= strategicSpacing; ++dv)
            if (auto n = grid_.step(tile, {du - dv, du + dv})) nearKind_[*n] = uint8_t(nearKind_[*n] | bit);
}

void ResourceLayout::remove(size_t tile) {
    const int32_t r = resources_[tile];
    if (r < 0) return;
    // The bits in nearKind_ stay, since one bit cannot tell whether another resource nearby set it
    // too.
    resources_[tile] = -1;
    --counts_[size_t(r)];
    const size_t t = terrainIndex(tile);
    --placedOn_[t];
    ++freeOn_[t];
}

// Grows breadth first, with cluster as its own queue; the seed is put unchecked, even for a size
// of 0.
size_t ResourceLayout::putCluster(size_t seed, int32_t resource, size_t size, bool toTarget) {
    std::vector<size_t> cluster{seed};
    put(seed, resource);
    for (size_t k = 0; k < cluster.size() && cluster.size() < size; ++k) {
        grid_.forEachKingNeighbour(cluster[k], [&](size_t n) {
            if (cluster.size() >= size || !mayTake(n, resource) || (toTarget && !underTarget(n))) return;
            put(n, resource);
            cluster.push_back(n);
        });
    }
    return cluster.size();
}
