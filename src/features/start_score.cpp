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
    const size_t n = codes.size();
    const int32_t across = grid.width() / 2, height = grid.height();
    if (n == 0 || across <= 0 || n != size_t(across) * size_t(height)) return;
    std::array<uint8_t, 256> waterCode{};
    for (size_t code = 0; code < 256; ++code) waterCode[code] = isWaterCode(uint8_t(code));
    // A king step from a tile is a step of whole columns (x / 2) and rows, by the row's
    // parity: (x + dx) / 2 = x / 2 + (y mod 2 + dx) / 2, rounded down. Columns wrap on a
    // wrapping map, one step at most.
    std::array<std::array<std::pair<int32_t, int32_t>, 8>, 2> kingColumns{};
    for (int parity = 0; parity < 2; ++parity)
        for (size_t k = 0; k < kingSteps.size(); ++k) {
            const int32_t sum = parity + kingSteps[k].dx;
            kingColumns[size_t(parity)][k] = {sum >= 0 ? sum / 2 : -((1 - sum) / 2), kingSteps[k].dy};
        }
    const bool wrap = grid.xWrap();
    const auto neighbour = [&](int32_t column, int32_t row, std::pair<int32_t, int32_t> step) -> int64_t {
        int32_t c = column + step.first;
        const int32_t r = row + step.second;
        if (r < 0 || r >= height) return -1;
        if (c < 0 || c >= across) {
            if (!wrap) return -1;
            c = c < 0 ? c + across : c - across;
        }
        return int64_t(r) * across + c;
    };
    // Which water beside the land is lake and which sea: from each water tile beside land not
    // yet known, a search through the 8 neighbours that stops once the body has more tiles
    // than a lake or meets water known to be sea. Open sea away from the land is never walked.
    constexpr uint8_t walked = 4;
    std::vector<uint8_t> kind(n, 0);  // per water tile: lake, sea, or 0 not yet known
    std::vector<uint32_t> body;
    // Away from the map's edges (two rows, one column) the steps are fixed index changes.
    std::array<std::array<int64_t, 8>, 2> kingDelta{};
    for (size_t parity = 0; parity < 2; ++parity)
        for (size_t k = 0; k < 8; ++k)
            kingDelta[parity][k] = int64_t(kingColumns[parity][k].second) * across + kingColumns[parity][k].first;
    const auto forEachNeighbour = [&](size_t i, auto visit) {
        const int32_t row = int32_t(i / size_t(across)), column = int32_t(i % size_t(across));
        if (row >= 2 && row < height - 2 && column >= 1 && column < across - 1) {
            for (int64_t d : kingDelta[size_t(row & 1)]) visit(size_t(int64_t(i) + d));
            return;
        }
        for (const auto& step : kingColumns[size_t(row & 1)])
            if (const int64_t at = neighbour(column, row, step); at >= 0) visit(size_t(at));
    };
    const auto classify = [&](size_t start) {
        body.assign(1, uint32_t(start));
        kind[start] = walked;
        bool sea = false;
        for (size_t next = 0; next < body.size() && !sea; ++next)
            forEachNeighbour(body[next], [&](size_t w) {
                if (sea || !waterCode[codes[w]] || kind[w] == walked) return;
                if (kind[w] == StartGround::sea || body.size() >= size_t(lakeMostTiles)) {
                    sea = true;
                    return;
                }
                kind[w] = walked;
                body.push_back(uint32_t(w));
            });
        for (uint32_t t : body) kind[t] = sea ? StartGround::sea : lake;
    };
    for (size_t i = 0; i < n; ++i) {
        if (waterCode[codes[i]]) continue;
        uint8_t touching = 0;
        forEachNeighbour(i, [&](size_t w) {
            if (!waterCode[codes[w]]) return;
            if (kind[w] == 0) classify(w);
            touching |= kind[w];
        });
        touching_[i] = touching;
    }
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
    : grid_(grid), codes_(codes) {
    for (size_t code = 0; code < 256; ++code) {
        const Packed p = packedOf(uint8_t(code));
        packed_[code] = p.tally;
        food_[code] = p.food;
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
            if (const auto at = grid_.step(tile, s)) sum += packed_[codes_[*at]];
    } else {
        const uint8_t* centre = codes_.data() + tile;
        for (int64_t d : delta_[size_t(y % 2)]) sum += packed_[centre[d]];
    }
    const auto field = [&](int shift) { return int32_t(sum >> shift & 0xFF); };
    TerrainTally t;
    t.weighted = field(0);
    t.landTiles = field(8);
    t.food = field(16);
    t.volcanoes = field(40);
    const int32_t cityFood = food_[codes_[tile]];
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
