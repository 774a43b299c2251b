#include "biq/continents.h"
#include "biq/later_map.h"
#include "biq/runtime_quicksort.h"

Continents findContinents(const std::vector<uint8_t>& bases, int32_t width, int32_t height, bool xWrap) {
    const size_t half = size_t(width / 2);
    const size_t count = bases.size();
    // One scan in record order joins each tile with its neighbours that lie before it in
    // the scan (up-left, up-right, two up; for land also two left), which covers every
    // neighbour pair once: union-find, each set's root its smallest index.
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
    auto kindOf = [&bases](size_t i) { return isLandBase(bases[i]) ? 1 : isWaterBase(bases[i]) ? 0 : -1; };
    size_t index = 0;
    for (int32_t y = 0; y < height; ++y) {
        const size_t above = size_t(y - 1) * half;
        for (size_t k = 0; k < half; ++k, ++index) {
            const int kind = kindOf(index);
            if (kind < 0) continue;
            auto with = [&](size_t other) {
                if (kindOf(other) == kind) join(index, other);
            };
            if (y >= 1) {
                // The tiles at (x-1, y-1) and (x+1, y-1), as forEachJunction finds them.
                if (y % 2 == 1) {
                    with(above + k);
                    if (k + 1 < half) with(above + k + 1);
                    else if (xWrap) with(above);
                } else {
                    if (k > 0) with(above + k - 1);
                    else if (xWrap) with(above + half - 1);
                    with(above + k);
                }
            }
            if (kind == 1) {
                if (y >= 2) with(index - 2 * half);              // (x, y-2)
                if (k > 0) with(index - 1);                      // (x-2, y)
                else if (xWrap && half > 1) with(index + half - 1);  // (x-2, y) across the wrap
            }
        }
    }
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
