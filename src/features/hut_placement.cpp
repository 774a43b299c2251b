/*
 * Collects the tiles that may hold a hut, shuffles them by the seed and takes them greedily. One
 * mark per tile shows what lies too near a start or a chosen hut, so starts are marked before the
 * first pick.
 */
#include "features/hut_placement.h"
#include <algorithm>
#include "features/default_rules.h"
#include "map/terrain.h"
#include "features/seeded_random.h"

namespace {

constexpr int32_t hutSpacing = 4;    // king moves between huts
constexpr int32_t startSpacing = 2;  // king moves from a start

// Marks every tile fewer than `apart` king moves from tile.
void markAround(const TileGrid& grid, size_t tile, int32_t apart, std::vector<uint8_t>& near) {
    const int32_t r = apart - 1;
    // One king move changes du and dv by at most 1 each: (1, 0) steps by (1, 1), (1, 1) by (0, 2).
    for (int32_t du = -r; du <= r; ++du)
        for (int32_t dv = -r; dv <= r; ++dv)
            if (auto n = grid.step(tile, {du - dv, du + dv})) near[*n] = 1;
}

bool mayHoldHut(uint8_t code) {
    const std::optional<Terrain> terrain = terrainOf(code);
    return isLand(terrain) && terrain != Terrain::volcano;
}

}  // namespace

std::vector<size_t> placeHuts(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<int32_t>& resources,
                              const std::vector<size_t>& starts, const std::vector<bool>& closed, uint32_t seed) {
    std::vector<uint32_t> order;
    order.reserve(codes.size());  // room once: each regrowth would be fresh memory, dear on the largest maps
    int64_t land = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        // Counts land that cannot hold a hut too.
        land += isLand(terrainOf(codes[i]));
        if (mayHoldHut(codes[i]) && (resources.empty() || resources[i] < 0) && (closed.empty() || !closed[i]))
            order.push_back(uint32_t(i));
    }
    SeededRandom random = SeededRandom::forPlacement(seed, 3);
    random.shuffle(order);
    std::vector<uint8_t> near(codes.size(), 0);
    for (size_t start : starts) markAround(grid, start, startSpacing, near);
    // Rounds to nearest: 25 land tiles want 0 huts, 26 want 1, 78 want 2.
    const int64_t wanted = (land + landPerHut / 2) / landPerHut;
    std::vector<size_t> huts;
    // Marks are never cleared, so one pass suffices; it may end with fewer huts than wanted.
    for (uint32_t i : order) {
        if (int64_t(huts.size()) >= wanted) break;
        if (near[i]) continue;
        huts.push_back(i);
        markAround(grid, i, hutSpacing, near);
    }
    std::sort(huts.begin(), huts.end());
    return huts;
}
