#pragma once
// Each start's share of the automatic resources, placed before the rest fill the map so that
// every civilisation can build its first units and keep its first cities content:
//   - Horses and Iron on the start's own landmass within shareReach (game distance, as the
//     check prints it), where a free tile of that landmass that near allows them; a start
//     near one that another start has keeps it. Spaced from their kind where the land allows,
//     below the strategic cap of the terrain where it allows;
//   - a luxury within luxuryReach where a free tile that near allows one, on the start's
//     landmass where it can be: of the kind with fewest tiles so far, in a cluster of two or
//     three where there is room.
// These pass the terrains' targets: the share of a start comes before the generator's
// proportions.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "features/resource_layout.h"

constexpr int32_t shareReach = 12;

// landmassOfTile: per tile, the number of the landmass it belongs to (empty: all one). The
// strategic share goes first, before the strategic resources fill their terrains, so that
// every start's Horses and Iron find room; the luxury after them, before the luxuries fill
// theirs.
struct NearTile {
    size_t tile;
    int32_t distance;  // from the start, the game's
};

class StartShares {
public:
    StartShares(ResourceLayout& layout, const std::vector<size_t>& starts, const std::vector<int32_t>& landmassOfTile);
    void giveHorsesAndIron();
    void giveLuxuries();

private:
    // The tiles within shareReach of the k-th start, walked once for all its kinds.
    const std::vector<NearTile>& near(size_t k);
    // other: the strategic kind the starts also need, whose tiles this one keeps off where it
    // can (a hill is the only home of both on some islands).
    void giveStrategic(size_t k, int32_t r, int32_t other);
    void giveLuxury(size_t k);
    bool sameLand(size_t a, size_t b) const;

    ResourceLayout& layout_;
    const std::vector<size_t>& starts_;
    const std::vector<int32_t>& landmass_;
    std::vector<std::vector<NearTile>> near_;  // per start, once walked
};

// Whether the tile holds what a start's share owes it: the start's only Horses or Iron within
// shareReach on its landmass, or its only luxury within luxuryReach.
bool owedToAStart(const ResourceLayout& layout, const std::vector<size_t>& starts,
                  const std::vector<int32_t>& landmassOfTile, size_t tile);
