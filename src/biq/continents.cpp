#include "biq/continents.h"
#include "biq/last_map.h"
#include "map/terrain.h"
#include "biq/runtime_quicksort.h"
#include "map/tile_grid.h"

Continents findContinents(const std::vector<uint8_t>& bases, int32_t width, int32_t height, bool xWrap) {
    const TileGrid grid(width, height, xWrap);
    const size_t count = bases.size();
    // One scan in record order joins each tile with its neighbours up-left and up-right
    // (NW, NE), and a land tile also with those two up and two left (N, W): with the
    // neighbours' own steps that covers every neighbour pair. Union-find, each set's root
    // its smallest index, so the order of the joins does not matter.
    std::vector<int32_t> parent(count);
    for (size_t i = 0; i < count; ++i) parent[i] = int32_t(i);
    auto find = [&parent](int32_t i) {
        while (parent[size_t(i)] != i) {
            parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
            i = parent[size_t(i)];
        }
        return i;
    };
    auto join = [&](size_t a, size_t b) {
        const int32_t ra = find(int32_t(a)), rb = find(int32_t(b));
        if (ra < rb) parent[size_t(rb)] = ra;
        else if (rb < ra) parent[size_t(ra)] = rb;
    };
    auto kindOf = [&bases](size_t i) {
        const std::optional<Terrain> base = terrainOfNibble(bases[i]);
        return isLandBase(base) ? 1 : isWater(base) ? 0 : -1;
    };
    grid.forEachTile([&](const TilePlace& place) {
        const int kind = kindOf(place.index);
        if (kind < 0) return;
        auto with = [&](std::optional<size_t> other) {
            if (other && kindOf(*other) == kind) join(place.index, *other);
        };
        with(grid.step(place, stepNW));
        with(grid.step(place, stepNE));
        if (kind == 1) {
            with(grid.step(place, stepN));
            with(grid.step(place, stepW));
        }
    });
    // Discovery order: a body is numbered when the scan in record order first meets it.
    std::vector<int32_t> discoveryOf(count, -1);
    std::vector<int32_t> discoveryOfRoot(count, -1);
    struct Discovered {
        ContinentBody body;
        int32_t discovery;
    };
    std::vector<Discovered> found;
    for (size_t i = 0; i < count; ++i) {
        const int kind = kindOf(i);
        if (kind < 0) continue;
        const size_t root = size_t(find(int32_t(i)));
        if (discoveryOfRoot[root] < 0) {
            discoveryOfRoot[root] = int32_t(found.size());
            found.push_back({{kind, 0}, int32_t(found.size())});
        }
        discoveryOf[i] = discoveryOfRoot[root];
        ++found[size_t(discoveryOf[i])].body.tiles;
    }
    runtimeQuicksort(found, [](const Discovered& a, const Discovered& b) {
        if (a.body.landClass != b.body.landClass) return a.body.landClass > b.body.landClass ? -1 : 1;
        if (a.body.tiles != b.body.tiles) return a.body.tiles > b.body.tiles ? -1 : 1;
        return 0;
    });
    Continents result;
    std::vector<int32_t> numberOfDiscovery(found.size());
    for (size_t place = 0; place < found.size(); ++place) {
        numberOfDiscovery[size_t(found[place].discovery)] = int32_t(place);
        result.bodies.push_back(found[place].body);
        result.landBodies += found[place].body.landClass;
    }
    result.numberOfTile.assign(count, -1);
    for (size_t index = 0; index < count; ++index)
        if (discoveryOf[index] >= 0) result.numberOfTile[index] = numberOfDiscovery[size_t(discoveryOf[index])];
    return result;
}
