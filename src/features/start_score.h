#pragma once
// The score of a start location, as README and docs/formats.md write it for players:
//   start score = 3 × food + shields + commerce + 10 × fresh water + 5 × coast
// food, shields and commerce summed over the 21 tiles of its city radius (default_rules.h),
// each tile by its plain yields: its terrain's and its resource's, unimproved, bonus
// grassland adding a shield; tiles of the radius off the map count nothing. Fresh water (1 or
// 0): the start's own tile is on a river (its river byte is not 0) or touches a lake, a body
// of water of at most 20 tiles joined through their 8 neighbours. Coast (1 or 0): it touches
// water of a larger body. Food counts three times: a capital that cannot grow is no start,
// whatever its shields. The food surplus at size 3 is the city tile's food plus the food of
// the 3 best other tiles of its radius, less 2 for each of its 3 citizens.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>
#include "map/tile_grid.h"

constexpr int32_t foodWeight = 3, freshWaterBonus = 10, coastBonus = 5;
constexpr int32_t lakeMostTiles = 20;

// What a start's score reads beside the resources: the terrain, the rivers and the bonus
// grassland, and which water is lake and which is sea.
class StartGround {
public:
    // rivers: each tile's river byte (empty: none); bonuses: each tile's bonus bits (empty:
    // none). Both are copied, the codes kept by reference.
    StartGround(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<uint8_t>& rivers,
                const std::vector<uint32_t>& bonuses);

    // The same ground with other bonus bits (empty: none), its water as it is: the bonus
    // grassland placed after the starts.
    StartGround withBonuses(const std::vector<uint32_t>& bonuses) const;

    const TileGrid& grid() const { return grid_; }
    const std::vector<uint8_t>& codes() const { return codes_; }
    bool onRiver(size_t tile) const { return tile < rivers_.size() && rivers_[tile] != 0; }
    bool bonusGrassland(size_t tile) const { return tile < bonusShield_.size() && bonusShield_[tile] != 0; }
    bool touchesLake(size_t tile) const { return (touching_[tile] & lake) != 0; }
    bool touchesSea(size_t tile) const { return (touching_[tile] & sea) != 0; }
    bool freshWater(size_t tile) const { return onRiver(tile) || touchesLake(tile); }
    // The fixed part of the score that is not summed over the radius.
    int32_t waterBonus(size_t tile) const {
        return (freshWater(tile) ? freshWaterBonus : 0) + (touchesSea(tile) ? coastBonus : 0);
    }

private:
    void setBonuses(const std::vector<uint32_t>& bonuses);
    static constexpr uint8_t lake = 1, sea = 2;
    const TileGrid& grid_;
    const std::vector<uint8_t>& codes_;
    std::vector<uint8_t> rivers_;
    std::vector<uint8_t> bonusShield_;
    std::vector<uint8_t> touching_;  // per tile: lake and sea bits of the water among its 8 neighbours
};

struct StartTerms {
    int32_t food = 0, shields = 0, commerce = 0;  // over the radius
    int32_t landTiles = 0;
    int32_t resources = 0;  // tiles of the radius holding one
    int32_t surplus = 0;    // food surplus at size 3; above 0 means the city grows
    bool river = false, lake = false, coast = false;
    int32_t score() const {
        return foodWeight * food + shields + commerce + (river || lake ? freshWaterBonus : 0) + (coast ? coastBonus : 0);
    }
};

// resources: the default rules' indices per tile, or empty for a map without them; an index
// outside the default list counts nothing.
StartTerms startTerms(const StartGround& ground, const std::vector<int32_t>& resources, size_t tile);

// The yields a tile adds to a radius, by its plain yields.
struct TileYield {
    int32_t food, shields, commerce;
    int32_t weighted() const { return foodWeight * food + shields + commerce; }
};
TileYield plainYield(uint8_t code, int32_t resource, bool bonusGrassland);

// The radius of every tile on the terrain alone (no resources, no bonus grassland): what the
// start placement asks for most of a map's tiles, a sum of packed tallies a tile. The codes
// are kept by reference.
struct TerrainTally {
    int32_t weighted = 0;  // 3 × food + shields + commerce
    int32_t landTiles = 0;
    int32_t food = 0;
    int32_t surplus = 0;
    int32_t volcanoes = 0;
};
class TerrainRadii {
public:
    TerrainRadii(const TileGrid& grid, const std::vector<uint8_t>& codes);
    TerrainTally tally(size_t tile) const;

private:
    const TileGrid& grid_;
    const std::vector<uint8_t>& codes_;
    // Per terrain code, one byte a field, so that the 21 tiles of a radius sum at once; read
    // through the codes rather than kept per tile, which would cost 8 bytes a tile.
    std::array<uint64_t, 256> packed_{};
    std::array<uint8_t, 256> food_{};
    std::array<std::array<int64_t, 21>, 2> delta_{};  // index steps of the radius, by row parity
};

// Whether tile lies in the city radius of centre (the 21 tiles).
bool inCityRadius(const TileGrid& grid, size_t centre, size_t tile);
