#include "features/start_score.h"
#include <algorithm>
#include <functional>
#include "features/default_rules.h"
#include "map/terrain.h"

namespace {

bool isWaterCode(uint8_t code) { return isWater(terrainOf(code)); }

// The food of each tile's terrain and its packed tally: one byte a field of TerrainTally
// (weighted, land, food, tiles of 3 food, tiles of 2 food, volcanoes), so that the 21 tiles
// of a radius sum in one addition each (21 × 9 fits a byte).
struct Packed {
    uint64_t tally;
    uint8_t food;
};
Packed packedOf(uint8_t code) {
    const std::optional<Terrain> terrain = terrainOf(code);
    if (!terrain) return {0, 0};
    const TileYield y = plainYield(code, -1, false);
    const uint64_t food = uint64_t(y.food);
    return {uint64_t(y.weighted()) | uint64_t(isLand(terrain)) << 8 | food << 16 | uint64_t(food >= 3) << 24 |
                uint64_t(food == 2) << 32 | uint64_t(*terrain == Terrain::volcano) << 40,
            uint8_t(food)};
}

// The 3 best foods of the tiles other than the city's own, of n3 tiles of 3 food (or more),
// n2 of 2 and n1 of 1.
int32_t bestThree(int32_t n3, int32_t n2, int32_t n1) {
    int32_t left = 3, food = 0;
    for (auto [count, each] : {std::pair{n3, 3}, std::pair{n2, 2}, std::pair{n1, 1}}) {
        const int32_t taken = std::min(left, count);
        food += taken * each;
        left -= taken;
    }
    return food;
}

constexpr int32_t citizensAtThree = 3, foodPerCitizen = 2;

}  // namespace

TileYield plainYield(uint8_t code, int32_t resource, bool bonusGrassland) {
    const std::optional<Terrain> terrain = terrainOf(code);
    if (!terrain) return {0, 0, 0};
    const Yield t = terrainYield(*terrain);
    TileYield y{t.food, t.shields + (bonusGrassland ? 1 : 0), t.commerce};
    if (resource >= 0 && resource < defaultResourceTypes) {
        const Yield r = defaultResources[size_t(resource)].yield;
        y.food += r.food;
        y.shields += r.shields;
        y.commerce += r.commerce;
    }
    return y;
}

StartGround::StartGround(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<uint8_t>& rivers,
                         const std::vector<uint32_t>& bonuses)
    : grid_(grid), codes_(codes), rivers_(rivers), touching_(codes.size(), 0) {
    setBonuses(bonuses);
    // The bodies of water, joined through their 8 neighbours: each water tile joined with the
    // water of its W, NW, N and NE neighbours (every pair of neighbours is one of those from
    // one side), then each body's size.
    const size_t n = codes.size();
    std::vector<uint32_t> parent(n), size(n, 1);
    for (size_t i = 0; i < n; ++i) parent[i] = uint32_t(i);
    const auto root = [&](uint32_t a) {
        while (parent[a] != a) a = parent[a] = parent[parent[a]];
        return a;
    };
    constexpr TileStep before[] = {stepW, stepNW, stepN, stepNE};
    grid.forEachTile([&](const TilePlace& place) {
        if (!isWaterCode(codes[place.index])) return;
        for (const TileStep& s : before)
            if (const auto at = grid.step(place, s); at && isWaterCode(codes[*at])) {
                uint32_t a = root(uint32_t(place.index)), b = root(uint32_t(*at));
                if (a == b) continue;
                if (size[a] < size[b]) std::swap(a, b);  // the smaller tree under the larger: shallow trees
                parent[b] = a;
                size[a] += size[b];
            }
    });
    grid.forEachTile([&](const TilePlace& place) {
        if (isWaterCode(codes[place.index])) return;
        uint8_t touching = 0;
        grid.forEachKingNeighbour(place, [&](size_t w) {
            if (isWaterCode(codes[w])) touching |= size[root(uint32_t(w))] <= uint32_t(lakeMostTiles) ? lake : sea;
        });
        touching_[place.index] = touching;
    });
}

void StartGround::setBonuses(const std::vector<uint32_t>& bonuses) {
    bonusShield_.clear();
    if (bonuses.empty()) return;
    bonusShield_.resize(codes_.size(), 0);
    for (size_t i = 0; i < codes_.size() && i < bonuses.size(); ++i)
        bonusShield_[i] = (bonuses[i] & 0x01u) != 0 && codes_[i] == gameCodeOf(Terrain::grassland);
}

StartGround StartGround::withBonuses(const std::vector<uint32_t>& bonuses) const {
    StartGround other = *this;
    other.setBonuses(bonuses);
    return other;
}

StartTerms startTerms(const StartGround& ground, const std::vector<int32_t>& resources, size_t tile) {
    const TileGrid& grid = ground.grid();
    const std::vector<uint8_t>& codes = ground.codes();
    StartTerms terms;
    std::array<int32_t, 21> others{};
    size_t otherCount = 0;
    int32_t cityFood = 0;
    for (const TileStep& s : cityRadius) {
        const auto at = grid.step(tile, s);
        if (!at) continue;
        const int32_t resource = resources.empty() ? -1 : resources[*at];
        const TileYield y = plainYield(codes[*at], resource, ground.bonusGrassland(*at));
        terms.food += y.food;
        terms.shields += y.shields;
        terms.commerce += y.commerce;
        terms.landTiles += isLand(terrainOf(codes[*at]));
        terms.resources += resource >= 0;
        if (*at == tile) {
            cityFood = y.food;
        } else {
            others[otherCount++] = y.food;
        }
    }
    std::sort(others.begin(), others.begin() + std::ptrdiff_t(otherCount), std::greater<int32_t>());
    int32_t best = 0;
    for (size_t k = 0; k < 3 && k < otherCount; ++k) best += others[k];
    terms.surplus = cityFood + best - citizensAtThree * foodPerCitizen;
    terms.river = ground.onRiver(tile);
    terms.lake = ground.touchesLake(tile);
    terms.coast = ground.touchesSea(tile);
    return terms;
}

TerrainRadii::TerrainRadii(const TileGrid& grid, const std::vector<uint8_t>& codes)
    : grid_(grid), packed_(codes.size()), food_(codes.size()) {
    std::array<Packed, 256> byCode{};
    for (size_t code = 0; code < 256; ++code) byCode[code] = packedOf(uint8_t(code));
    for (size_t i = 0; i < codes.size(); ++i) {
        packed_[i] = byCode[codes[i]].tally;
        food_[i] = byCode[codes[i]].food;
    }
    // Away from the map's edges a step is a fixed change of record index, one for the even
    // rows and one for the odd: (x + dx) / 2 = x / 2 + (y mod 2 + dx) / 2, rounded down.
    const int64_t across = grid.width() / 2;
    for (int parity = 0; parity < 2; ++parity)
        for (size_t k = 0; k < cityRadius.size(); ++k) {
            const int32_t sum = parity + cityRadius[k].dx;
            const int64_t half = sum >= 0 ? sum / 2 : -((1 - sum) / 2);
            delta_[size_t(parity)][k] = int64_t(cityRadius[k].dy) * across + half;
        }
}

TerrainTally TerrainRadii::tally(size_t tile) const {
    const int32_t across = grid_.width() / 2;
    const int32_t y = int32_t(tile / size_t(across)), column = int32_t(tile % size_t(across));
    uint64_t sum = 0;
    if (y < 4 || y >= grid_.height() - 4 || column < 2 || column >= across - 2) {
        for (const TileStep& s : cityRadius)
            if (const auto at = grid_.step(tile, s)) sum += packed_[*at];
    } else {
        const uint64_t* centre = packed_.data() + tile;
        for (int64_t d : delta_[size_t(y % 2)]) sum += centre[d];
    }
    const auto field = [&](int shift) { return int32_t(sum >> shift & 0xFF); };
    TerrainTally t;
    t.weighted = field(0);
    t.landTiles = field(8);
    t.food = field(16);
    t.volcanoes = field(40);
    const int32_t cityFood = food_[tile];
    const int32_t n3 = field(24) - (cityFood >= 3), n2 = field(32) - (cityFood == 2);
    const int32_t n1 = t.food - cityFood - 3 * n3 - 2 * n2;
    t.surplus = cityFood + bestThree(n3, n2, n1) - citizensAtThree * foodPerCitizen;
    return t;
}

bool inCityRadius(const TileGrid& grid, size_t centre, size_t tile) {
    const int32_t dx = grid.dxBetween(centre, tile);
    const int32_t dy = grid.yOf(tile) - grid.yOf(centre);
    const int32_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    return ax + ay <= 4 && ax < 4 && ay < 4;
}
