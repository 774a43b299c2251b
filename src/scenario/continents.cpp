/*
 * Groups the tiles of a staggered map into connected bodies of land and of water, and counts the
 * tiles of each. A flood fill from each tile not yet reached numbers the bodies by discovery; a
 * sort then ranks land before water and larger before smaller, and the last pass rewrites each
 * tile's discovery number as its body's rank. Tiles that are neither land nor water keep -1.
 */
#include "scenario/continents.h"
#include "scenario/later_map.h"
#include "scenario/runtime_quicksort.h"

namespace {

struct Discovered {
    ContinentBody body;
    int32_t discovery;
};

}  // namespace

Continents findContinents(const std::vector<uint8_t>& bases, int32_t width, int32_t height, bool xWrap) {
    const int32_t half = width / 2;
    const size_t count = bases.size();
    std::vector<int32_t> discoveryOf(count, -1);
    std::vector<Discovered> found;
    std::vector<size_t> pending;
    auto visit = [&](int32_t x, int32_t y, bool land, int32_t body) {
        if (y < 0 || y >= height) return;
        if (x < 0 || x >= width) {
            if (!xWrap) return;
            x = (x % width + width) % width;
        }
        // A row stores only half its columns, as x is odd on odd rows: at width 60, (7, 3) is 3 *
        // 30 + 3 = 93, and the fill below turns 93 back into y = 3, x = 2 * 3 + 1 = 7.
        const size_t index = size_t(y) * size_t(half) + size_t(x / 2);
        if (discoveryOf[index] >= 0 || isLandBase(bases[index]) != land || !(land || isWaterBase(bases[index]))) return;
        // Marked when pushed, not when popped, so a tile reached from several neighbours is queued
        // and counted once.
        discoveryOf[index] = body;
        pending.push_back(index);
    };
    // The four diagonal steps must stay first: water takes only those, so two waters that meet
    // just at a corner remain separate bodies, while land takes all eight.
    static constexpr int32_t landSteps[8][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}};
    for (size_t start = 0; start < count; ++start) {
        const bool land = isLandBase(bases[start]);
        if (discoveryOf[start] >= 0 || !(land || isWaterBase(bases[start]))) continue;
        const int32_t body = int32_t(found.size());
        found.push_back({{land ? 1 : 0, 0}, body});
        discoveryOf[start] = body;
        pending.push_back(start);
        while (!pending.empty()) {
            const size_t index = pending.back();
            pending.pop_back();
            ++found.back().body.tiles;
            const int32_t y = int32_t(index / size_t(half));
            const int32_t x = int32_t(2 * (index % size_t(half))) + y % 2;
            for (int step = 0; step < (land ? 8 : 4); ++step) visit(x + landSteps[step][0], y + landSteps[step][1], land, body);
        }
    }
    // Bodies equal in class and size compare as 0, so runtimeQuicksort decides their order;
    // another sort could number them differently.
    runtimeQuicksort(found, [](const Discovered& a, const Discovered& b) {
        if (a.body.landClass != b.body.landClass) return a.body.landClass > b.body.landClass ? -1 : 1;
        if (a.body.tiles != b.body.tiles) return a.body.tiles > b.body.tiles ? -1 : 1;
        return 0;
    });
    Continents result;
    std::vector<int32_t> numberOfDiscovery(found.size());
    for (size_t place = 0; place < found.size(); ++place) {
        // Inverts the sort: if the third body found ranks first, entry 2 becomes 0.
        numberOfDiscovery[size_t(found[place].discovery)] = int32_t(place);
        result.bodies.push_back(found[place].body);
        result.landBodies += found[place].body.landClass;
    }
    result.numberOfTile.assign(count, -1);
    for (size_t index = 0; index < count; ++index)
        if (discoveryOf[index] >= 0) result.numberOfTile[index] = numberOfDiscovery[size_t(discoveryOf[index])];
    return result;
}
