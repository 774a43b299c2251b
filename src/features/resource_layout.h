#pragma once
// The state the steps of the automatic resources share (resource_placement.h): which tiles may
// take a resource, what each holds so far, and how far each terrain is from its share.
//   - A tile is open when it is not closed (a start, a hut, bonus grassland) and the default
//     rules allow some resource on its terrain; free while open and still without one.
//   - Each terrain's target is the share of its open tiles that hold a resource on the game
//     generator's map; the steps that fill the map stop at it, those that owe a kind or a
//     start its share may pass it.
//   - The open tiles in an order shuffled from the seed: each step takes the first tile of
//     that order that suits it, so that ties go at random but the same way for the same seed.
//   - Strategic resources keep apart from their kind (spacing king moves) while the land
//     allows: each tile knows which kinds lie that near.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>
#include "features/default_rules.h"
#include "features/seeded_random.h"
#include "map/terrain.h"
#include "map/tile_grid.h"

// Thousandths of a terrain's tiles that hold a resource on the generator's map (docs/formats.md,
// "Resources under the default rules").
int32_t generatorShareOf(Terrain terrain);

class ResourceLayout {
public:
    static constexpr int32_t strategicSpacing = 3;  // no two of a kind within this many king moves

    ResourceLayout(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<bool>& closed, uint32_t seed);

    const TileGrid& grid() const { return grid_; }
    uint8_t code(size_t tile) const { return codes_[tile]; }
    SeededRandom& random() { return random_; }
    const std::vector<uint32_t>& order() const { return order_; }
    // The open tiles of one terrain, in that order.
    const std::vector<uint32_t>& orderOn(size_t terrain) const { return orderOn_[terrain]; }
    // A tile's place in the shuffled order (open tiles only): the lower wins a tie.
    uint32_t rank(size_t tile) const { return rank_[tile]; }

    int32_t resource(size_t tile) const { return resources_[tile]; }
    int64_t count(int32_t resource) const { return counts_[size_t(resource)]; }
    bool isOpen(size_t tile) const { return open_[tile] != 0; }
    bool isFree(size_t tile) const { return open_[tile] != 0 && resources_[tile] < 0; }
    // Free and allowing the resource.
    bool mayTake(size_t tile, int32_t resource) const { return isFree(tile) && resourceAllowedOn(resource, codes_[tile]); }

    // The tile's terrain is below its target.
    bool underTarget(size_t tile) const {
        const size_t t = terrainIndex(tile);
        return placedOn_[t] < target_[t];
    }
    // Strategic resources may go beyond a terrain's share, to half as much again and at least
    // one: a map of few hills still gets its iron.
    bool underStrategicCap(size_t tile) const {
        const size_t t = terrainIndex(tile);
        const int64_t cap = target_[t] + (target_[t] + 1) / 2;
        return placedOn_[t] < (cap < 1 ? 1 : cap);
    }
    // The resources the targets of the land add up to.
    int64_t landTarget() const { return landTarget_; }
    // Open and free tiles of each terrain.
    int64_t openOn(size_t terrain) const { return openOn_[terrain]; }
    int64_t freeOn(size_t terrain) const { return freeOn_[terrain]; }

    // Another strategic resource of this kind lies within the spacing.
    bool nearItsKind(size_t tile, int32_t strategic) const { return (nearKind_[tile] >> strategic & 1) != 0; }
    // Another of this kind is a king neighbour.
    bool besideItsKind(size_t tile, int32_t resource) const;

    void put(size_t tile, int32_t resource);
    // Takes a resource off again. A strategic one leaves its spacing marks: they only keep
    // its kind a little farther off than need be.
    void remove(size_t tile);

    // A cluster of the kind from seed, over the king neighbours of its tiles in the order they
    // come, up to size tiles: those that may take it and, where toTarget, are below their
    // terrain's target (the seed is taken as it is). Returns the tiles it took.
    size_t putCluster(size_t seed, int32_t resource, size_t size, bool toTarget);

    std::vector<int32_t> take() { return std::move(resources_); }

    // The index of a tile's terrain; only open tiles are asked, and those name a terrain.
    size_t terrainIndex(size_t tile) const { return size_t(*terrainOf(codes_[tile])); }

private:
    const TileGrid& grid_;
    const std::vector<uint8_t>& codes_;
    SeededRandom random_;
    std::vector<int32_t> resources_;
    std::vector<uint8_t> nearKind_;  // bit r: a strategic resource r lies within the spacing
    std::vector<uint8_t> open_;
    std::vector<uint32_t> order_;    // the open tiles, shuffled
    // Per tile, its place in order_: two bytes, a map having fewer tiles than they count (fresh
    // memory costs on the largest maps).
    std::vector<uint16_t> rank_;
    std::array<std::vector<uint32_t>, terrainCount> orderOn_;
    std::array<int64_t, defaultResourceTypes> counts_{};
    std::array<int64_t, terrainCount> target_{};
    std::array<int64_t, terrainCount> placedOn_{};
    std::array<int64_t, terrainCount> openOn_{};
    std::array<int64_t, terrainCount> freeOn_{};
    int64_t landTarget_ = 0;
};

// The next tile of the layout's order, among the terrains a resource may lie on, that passes
// a test that once failed by a tile fails it for good (a tile taken stays taken, a terrain at
// its target stays there): each step that walks the order for a kind keeps one cursor and
// never looks back. One place per terrain, so that a kind of few terrains passes over no
// tiles of the others.
class KindCursor {
public:
    explicit KindCursor(int32_t resource) : allowed_(defaultResources[size_t(resource)].allowedTerrains) {}
    KindCursor() : allowed_(0) {}

    template <typename Suits>
    bool find(const ResourceLayout& layout, Suits suits, size_t& tile) {
        bool found = false;
        for (size_t t = 0; t < terrainCount; ++t) {
            if ((allowed_ >> t & 1u) == 0) continue;
            const std::vector<uint32_t>& order = layout.orderOn(t);
            size_t& next = next_[t];
            while (next < order.size() && !suits(size_t(order[next]))) ++next;
            if (next < order.size() && (!found || layout.rank(order[next]) < layout.rank(tile))) {
                tile = order[next];
                found = true;
            }
        }
        return found;
    }

private:
    uint16_t allowed_;
    std::array<size_t, terrainCount> next_{};
};
