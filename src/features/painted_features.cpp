#include "features/painted_features.h"
#include <algorithm>
#include "features/default_rules.h"
#include "features/feature_placement.h"
#include "features/free_tile_set.h"
#include "features/river_layout.h"
#include "map/tile_grid.h"

namespace {

bool isLand(const LastMap& map, size_t tile) { return isLandBase(baseTerrainOf(map.codes[tile])); }

// What each tile holds while items are checked and moved.
struct Occupancy {
    std::vector<int32_t> resources;
    std::vector<uint32_t> overlays;
    std::vector<bool> starts;
};

// The nearest other tile to origin that fits, by the game's distance, the first in record
// order among equals, within maxRing king moves; none when no such tile fits. Rings of
// growing king distance k hold the tiles at distance k or more, so the search stops once k
// passes the best distance found.
template <typename Fits>
std::optional<size_t> nearestFitting(const TileGrid& grid, size_t origin, const Fits& fits, int32_t maxRing) {
    const int32_t ox = grid.xOf(origin), oy = grid.yOf(origin);
    const int32_t lastRing = std::min(maxRing, (grid.width() + grid.height()) / 2 + 1);  // reaches every tile
    std::optional<size_t> best;
    int32_t bestDistance = 0;
    auto consider = [&](int32_t du, int32_t dv) {
        const std::optional<size_t> tile = grid.at(ox + du - dv, oy + du + dv);
        if (!tile || *tile == origin || !fits(*tile)) return;
        const int32_t d = grid.distance(origin, *tile);
        if (!best || d < bestDistance || (d == bestDistance && *tile < *best)) {
            best = tile;
            bestDistance = d;
        }
    };
    for (int32_t k = 1; k <= lastRing && (!best || k <= bestDistance); ++k) {
        for (int32_t du = -k; du <= k; ++du) {
            consider(du, -k);
            consider(du, k);
        }
        for (int32_t dv = -k + 1; dv <= k - 1; ++dv) {
            consider(-k, dv);
            consider(k, dv);
        }
    }
    return best;
}

bool itemFree(const Occupancy& held, size_t tile) {
    return held.resources[tile] == noResource && !(held.overlays[tile] & (overlayGoodyHut | overlayBarbarianCamp));
}

// Whether a tile of that terrain takes the item, whatever lies on it.
bool terrainTakes(const MisplacedItem& item, uint8_t code) {
    switch (item.kind) {
        case PaintedItemKind::resource: return resourceAllowedOn(item.resource, code);
        case PaintedItemKind::goodyHut:
        case PaintedItemKind::barbarianCamp: return isLandBase(baseTerrainOf(code));
        case PaintedItemKind::start: return cityAllowedOn(code);
    }
    return false;
}

// Whether nothing on the tile keeps the item off it: another item, or for a start a start.
bool freeFor(const MisplacedItem& item, const Occupancy& held, size_t tile) {
    return item.kind == PaintedItemKind::start ? !held.starts[tile] : itemFree(held, tile);
}

void put(const MisplacedItem& item, Occupancy& held, size_t tile) {
    switch (item.kind) {
        case PaintedItemKind::resource: held.resources[tile] = item.resource; break;
        case PaintedItemKind::goodyHut: held.overlays[tile] |= overlayGoodyHut; break;
        case PaintedItemKind::barbarianCamp: held.overlays[tile] |= overlayBarbarianCamp; break;
        case PaintedItemKind::start: held.starts[tile] = true; break;
    }
}

// The free tiles that take each kind of item, for the kinds asked for so far: a resource of
// each type (free of items, on a terrain that allows it), a hut or camp (free land), a start
// (where a city may stand and no start lies). An item whose kind no free tile takes is left
// out at once, without a search.
class FreeTilesByKind {
public:
    FreeTilesByKind(const LastMap& map, const TileGrid& grid, const Occupancy& held) : map_(map), grid_(grid), held_(held) {}

    // None when no tile of the map could ever take the item.
    FreeTileSet* setFor(const MisplacedItem& item) {
        const std::optional<size_t> kind = kindOf(item);
        if (!kind) return nullptr;
        if (!sets_[*kind]) {
            // The terrain's part asked once per terrain code rather than once per tile: the
            // sets of a repair are built over the whole map.
            std::array<bool, 256> takes{};
            for (size_t code = 0; code < takes.size(); ++code) takes[code] = terrainTakes(item, uint8_t(code));
            sets_[*kind].emplace(grid_, [&](size_t tile) { return takes[map_.codes[tile]] && freeFor(item, held_, tile); });
            if (*kind != startKind) itemKindsBuilt_[itemKindsBuiltCount_++] = uint8_t(*kind);
        }
        return &*sets_[*kind];
    }
    // The item has been put on the tile: no item but a start goes there again, and no start
    // after a start. Called on every move, so it looks only at the sets built (most repairs
    // build one or two of the 28), each of which tells at once whether it holds the tile.
    void taken(const MisplacedItem& item, size_t tile) {
        const TilePlace place = grid_.placeOf(tile);
        if (item.kind == PaintedItemKind::start) {
            if (sets_[startKind]) sets_[startKind]->remove(place);
            return;
        }
        for (size_t k = 0; k < itemKindsBuiltCount_; ++k) sets_[itemKindsBuilt_[k]]->remove(place);
    }

private:
    static constexpr size_t landKind = defaultResourceTypes, startKind = defaultResourceTypes + 1;
    static std::optional<size_t> kindOf(const MisplacedItem& item) {
        switch (item.kind) {
            case PaintedItemKind::resource:
                if (item.resource < 0 || item.resource >= defaultResourceTypes) return std::nullopt;
                return size_t(item.resource);
            case PaintedItemKind::goodyHut:
            case PaintedItemKind::barbarianCamp: return landKind;
            case PaintedItemKind::start: return startKind;
        }
        return std::nullopt;
    }
    const LastMap& map_;
    const TileGrid& grid_;
    const Occupancy& held_;
    std::array<std::optional<FreeTileSet>, defaultResourceTypes + 2> sets_;
    // The kinds other than the start whose set has been built, in the order they were.
    std::array<uint8_t, defaultResourceTypes + 1> itemKindsBuilt_{};
    size_t itemKindsBuiltCount_ = 0;
};

// visit(kind, resource, tile) for every item that may not stay where it was painted, in
// tile order.
template <typename Visit>
void forEachMisplaced(const LastMap& map, const Occupancy& held, Visit visit) {
    for (size_t tile = 0; tile < map.tileCount(); ++tile) {
        const uint8_t code = map.codes[tile];
        if (held.starts[tile] && !cityAllowedOn(code)) visit(PaintedItemKind::start, noResource, tile);
        const int32_t resource = held.resources[tile];
        if (resource != noResource && !resourceAllowedOn(resource, code)) visit(PaintedItemKind::resource, resource, tile);
        if (isLand(map, tile)) continue;
        if (held.overlays[tile] & overlayGoodyHut) visit(PaintedItemKind::goodyHut, noResource, tile);
        if (held.overlays[tile] & overlayBarbarianCamp) visit(PaintedItemKind::barbarianCamp, noResource, tile);
    }
}

// Takes every item that may not stay where it was painted off the map, in tile order. The
// list is counted first: on a layer of misplaced items it holds one per tile, megabytes
// that growing by doubling would copy and fault in twice over. Each item is taken off as it
// is listed, not in a pass of its own over those megabytes: what is taken off (a start, the
// resource, one overlay bit) is never what the walk reads next on that tile.
std::vector<MisplacedItem> takeMisplaced(const LastMap& map, Occupancy& held) {
    size_t count = 0;
    forEachMisplaced(map, held, [&](PaintedItemKind, int32_t, size_t) { ++count; });
    std::vector<MisplacedItem> misplaced;
    misplaced.reserve(count);
    forEachMisplaced(map, held, [&](PaintedItemKind kind, int32_t resource, size_t tile) {
        misplaced.push_back({kind, map.codes[tile], resource, tile, std::nullopt});
        switch (kind) {
            case PaintedItemKind::start: held.starts[tile] = false; break;
            case PaintedItemKind::resource: held.resources[tile] = noResource; break;
            case PaintedItemKind::goodyHut: held.overlays[tile] &= ~overlayGoodyHut; break;
            case PaintedItemKind::barbarianCamp: held.overlays[tile] &= ~overlayBarbarianCamp; break;
        }
    });
    return misplaced;
}

// Each item in turn, in tile order, to the nearest free tile that takes it.
void moveMisplaced(std::vector<MisplacedItem>& misplaced, const LastMap& map, const TileGrid& grid, Occupancy& held) {
    FreeTilesByKind free(map, grid, held);
    for (MisplacedItem& item : misplaced) {
        FreeTileSet* tiles = free.setFor(item);
        if (!tiles || tiles->empty()) continue;
        item.movedTo = tiles->nearest(item.tile);
        if (!item.movedTo) continue;
        put(item, held, *item.movedTo);
        free.taken(item, *item.movedTo);
    }
}

void checkStarts(const std::vector<bool>& starts, const TileGrid& grid, PaintedFeaturesReport& report) {
    for (size_t tile = 0; tile < starts.size(); ++tile) {
        if (!starts[tile]) continue;
        ++report.starts;
        // Another start closer than the distance lies within that many king moves.
        bool tooClose = false;
        const std::optional<size_t> near = nearestFitting(grid, tile, [&](size_t other) {
            return starts[other];
        }, report.civDistance - 1);
        if (near) {
            const int32_t d = grid.distance(tile, *near);
            tooClose = d < report.civDistance;
            const std::array<size_t, 2> pair{std::min(tile, *near), std::max(tile, *near)};
            if (tooClose && (!report.closestStarts || d < report.closestDistance ||
                             (d == report.closestDistance && pair < *report.closestStarts))) {
                report.closestStarts = pair;
                report.closestDistance = d;
            }
        }
        report.startsTooClose += tooClose;
    }
}

}  // namespace

PaintedFeaturesResult placePaintedFeatures(const MapFeatures& painted, const LastMap& map,
                                           const PaintedFeaturesRules& rules) {
    PaintedFeaturesResult out;
    PaintedFeaturesReport& report = out.report;
    report.civs = rules.civs;
    report.civDistance = rules.civDistance;
    const size_t tiles = map.tileCount();
    const TileGrid grid(map.width, map.height, rules.xWrap);
    Occupancy held{painted.resources, painted.overlays, std::vector<bool>(tiles, false)};
    held.resources.resize(tiles, noResource);
    held.overlays.resize(tiles, 0);
    for (const StartLocation& s : painted.starts) {
        if (s.tile >= tiles || held.starts[s.tile]) continue;
        held.starts[s.tile] = true;
        ++report.paintedStarts;
    }
    if (report.tooManyStarts()) return out;

    report.misplaced = takeMisplaced(map, held);
    report.repaired = rules.repair;
    if (report.refuses()) return out;
    moveMisplaced(report.misplaced, map, grid, held);

    MapFeatures& f = out.features;
    f.resources = std::move(held.resources);
    f.overlays = std::move(held.overlays);
    f.bonuses = painted.bonuses;
    for (size_t tile = 0; tile < tiles; ++tile)
        if (held.starts[tile]) f.starts.push_back({tile});
    checkStarts(held.starts, grid, report);
    if (rules.layRivers) {
        std::vector<bool> land(tiles);
        for (size_t tile = 0; tile < tiles; ++tile) land[tile] = isLand(map, tile);
        LaidRivers rivers = layRivers(painted.rivers, land, grid);
        report.riverEdges = rivers.edges;
        report.riverEdgesLeftOut = rivers.edgesLeftOut;
        if (rivers.edges > 0) f.rivers = std::move(rivers.bytes);
    }
    return out;
}

std::string paintedItemName(const MisplacedItem& item) {
    switch (item.kind) {
        case PaintedItemKind::resource:
            return item.resource >= 0 && item.resource < defaultResourceTypes ? defaultResources[size_t(item.resource)].name
                                                                              : "a resource";
        case PaintedItemKind::goodyHut: return "a goody hut";
        case PaintedItemKind::barbarianCamp: return "a barbarian camp";
        case PaintedItemKind::start: return "a start location";
    }
    return "an item";
}

PaintedKindWords paintedKindMoreWords(PaintedItemKind kind) {
    switch (kind) {
        case PaintedItemKind::resource: return {"more resource", "more resources"};
        case PaintedItemKind::goodyHut: return {"more goody hut", "more goody huts"};
        case PaintedItemKind::barbarianCamp: return {"more barbarian camp", "more barbarian camps"};
        case PaintedItemKind::start: return {"more start location", "more start locations"};
    }
    return {"more item", "more items"};
}

std::string tilePixelText(int32_t mapWidth, size_t tile) {
    const size_t pairs = size_t(mapWidth / 2);
    return "(" + std::to_string(2 * (tile % pairs)) + ", " + std::to_string(tile / pairs) + ")";
}

std::string paintedFeaturesRefusal(const PaintedFeaturesReport& report, const LastMap& map) {
    if (!report.tooManyStarts()) return misplacedItemsRefusal(report, map);
    return std::to_string(report.paintedStarts) + " start locations are painted, more than the " +
           std::to_string(mostPaintedStarts) + " a features layer may hold: a map plays at most " +
           std::to_string(mostStartLocations) + " civilisations; so many are most likely the start colour painted over "
           "an area";
}

std::string misplacedItemsRefusal(const PaintedFeaturesReport& report, const LastMap& map) {
    constexpr size_t named = 10;
    const size_t count = report.misplaced.size();
    std::string text = std::to_string(count) + (count == 1 ? " painted item lies" : " painted items lie") +
                       " where the game does not allow it: ";
    for (size_t k = 0; k < count && k < named; ++k) {
        const MisplacedItem& item = report.misplaced[k];
        if (k > 0) text += "; ";
        text += paintedItemName(item) + " at pixel " + tilePixelText(map.width, item.tile) + " on " +
                terrainName(terrainOf(item.terrainCode));
        if (item.kind == PaintedItemKind::resource) text += " (it lies on " + allowedTerrainsText(item.resource) + ")";
        else if (item.kind == PaintedItemKind::start) text += " (it needs land where a city may stand)";
        else text += " (it lies on land)";
    }
    if (count > named) text += "; and " + std::to_string(count - named) + " more";
    return text;
}
