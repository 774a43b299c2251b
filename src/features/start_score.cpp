#include "features/start_score.h"
#include <array>
#include "features/default_rules.h"
#include "map/terrain.h"

namespace {

// The yield sum and whether it is land, of each terrain byte.
struct CodeWorth {
    std::array<uint8_t, 256> score{};
    std::array<uint8_t, 256> land{};
};
const CodeWorth& codeWorth() {
    static const CodeWorth worth = [] {
        CodeWorth w;
        for (size_t code = 0; code < 256; ++code) {
            const std::optional<Terrain> terrain = terrainOf(uint8_t(code));
            w.score[code] = uint8_t(terrain ? terrainYield(*terrain).sum() : 0);
            w.land[code] = isLand(terrain);
        }
        return w;
    }();
    return worth;
}

}  // namespace

int32_t tileScore(uint8_t code, int32_t resource) {
    int32_t score = codeWorth().score[code];
    if (resource >= 0 && resource < defaultResourceTypes) score += defaultResources[size_t(resource)].yield.sum();
    return score;
}

RadiusTally tallyCityRadius(const TileGrid& grid, const std::vector<uint8_t>& codes,
                            const std::vector<int32_t>& resources, size_t tile) {
    const CodeWorth& worth = codeWorth();
    RadiusTally tally;
    for (const TileStep& s : cityRadius) {
        const auto at = grid.step(tile, s);
        if (!at) continue;
        const int32_t resource = resources.empty() ? -1 : resources[*at];
        tally.score += tileScore(codes[*at], resource);
        tally.landTiles += worth.land[codes[*at]];
        tally.resources += resource >= 0;
    }
    return tally;
}

TerrainRadii::TerrainRadii(const TileGrid& grid, const std::vector<uint8_t>& codes)
    : grid_(grid), codes_(codes), packed_(codes.size()) {
    const CodeWorth& worth = codeWorth();
    // 21 tiles sum to a score of at most 63 and 21 land: one addition sums both.
    for (size_t i = 0; i < codes.size(); ++i) packed_[i] = uint16_t(worth.score[codes[i]] | worth.land[codes[i]] << 8);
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

RadiusTally TerrainRadii::tally(size_t tile) const {
    const int32_t across = grid_.width() / 2;
    const int32_t y = int32_t(tile / size_t(across)), column = int32_t(tile % size_t(across));
    if (y < 4 || y >= grid_.height() - 4 || column < 2 || column >= across - 2)
        return tallyCityRadius(grid_, codes_, {}, tile);
    const uint16_t* centre = packed_.data() + tile;
    uint32_t sum = 0;
    for (int64_t d : delta_[size_t(y % 2)]) sum += centre[d];
    RadiusTally t;
    t.score = int32_t(sum & 0xFF);
    t.landTiles = int32_t(sum >> 8);
    return t;
}

bool inCityRadius(const TileGrid& grid, size_t centre, size_t tile) {
    const int32_t dx = grid.dxBetween(centre, tile);
    const int32_t dy = grid.yOf(tile) - grid.yOf(centre);
    const int32_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    return ax + ay <= 4 && ax < 4 && ay < 4;
}
