#include "features/bonus_grassland.h"
#include <algorithm>
#include "features/seeded_random.h"

namespace {

constexpr uint8_t plainGrassland = 0x22;  // grassland over grassland: no forest, hills or flood plain on it
constexpr uint32_t bonusGrasslandStream = 4;

}  // namespace

std::vector<size_t> placeBonusGrassland(const std::vector<uint8_t>& codes, const std::vector<bool>& closed, uint32_t seed) {
    size_t grassland = 0;
    std::vector<size_t> open;
    for (size_t tile = 0; tile < codes.size(); ++tile) {
        if (codes[tile] != plainGrassland) continue;
        ++grassland;
        if (tile >= closed.size() || !closed[tile]) open.push_back(tile);
    }
    if (open.empty()) return {};
    // The share is of all plain grassland, so that a map's resources do not lower it; the
    // bounds are rounded inwards so that every count drawn lies within them (none on a map of
    // one or two such tiles, where a fifth is less than one).
    const size_t fewest = (grassland + 4) / 5, most = grassland * 2 / 5;
    if (most < fewest) return {};
    SeededRandom random = SeededRandom::forPlacement(seed, bonusGrasslandStream);
    const size_t wanted = fewest + random.below(most - fewest + 1);
    random.shuffle(open);
    open.resize(std::min(open.size(), wanted));
    std::sort(open.begin(), open.end());
    return open;
}
