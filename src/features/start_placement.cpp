#include "features/start_placement.h"
#include <algorithm>
#include <climits>
#include "features/default_rules.h"
#include "features/seeded_random.h"
#include "features/start_score.h"

namespace {

// A radius with less land than this is a last resort: a city on a speck of land in the sea.
constexpr int32_t enoughLand = 10;
constexpr int32_t littleLandPenalty = 100;

// The places where a start may go, side by side in arrays (the search runs over them once
// per start). Each place's rank is one 64-bit key, compared as a number (bits from the
// top): how far apart it is from the starts taken, capped at the distance asked for (5);
// the land per start of its landmass if it gets one more (26); its quality (8); its
// distance to the nearest start, capped (12); the seed's tie-break (13).
struct Places {
    std::vector<uint32_t> tile;
    std::vector<int32_t> x, y;
    std::vector<uint32_t> landmass;  // index into the landmasses' tallies
    std::vector<int32_t> nearest;   // distance to the nearest start taken; -1 once taken
    std::vector<uint64_t> fixedKey;  // the parts of the key that do not change: quality and tie-break

    size_t size() const { return tile.size(); }
};

// Per landmass: its land where a city may stand and the starts on it so far.
struct Landmass {
    int64_t cityLand = 0;
    int64_t starts = 0;
    // Land per start with one more, in 1024ths: distinct fractions of land below 65,536
    // over at most 32 starts stay distinct and in order.
    uint64_t room() const { return uint64_t(cityLand) * 1024u / uint64_t(starts + 1); }
};

// Every tile where a city may stand and that is not closed, with its quality (capped at that
// of the place that ends the best fifth) and its landmass.
Places placesOf(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<int32_t>& landmassOf,
                const std::vector<bool>& closed) {
    const TerrainRadii radii(grid, codes);
    Places p;
    const size_t count = size_t(cityLandTiles(codes));
    std::vector<int32_t> qualities;
    for (auto* v : {&p.x, &p.y, &p.nearest, &qualities}) v->reserve(count);
    p.tile.reserve(count);
    p.landmass.reserve(count);
    for (size_t i = 0; i < codes.size(); ++i) {
        if (!cityAllowedOn(codes[i]) || (i < closed.size() && closed[i])) continue;
        const RadiusTally tally = radii.tally(i);
        int32_t quality = tally.score + 2 * tally.landTiles;
        if (tally.landTiles < enoughLand) quality -= littleLandPenalty;
        const int32_t number = i < landmassOf.size() ? landmassOf[i] : 0;
        p.tile.push_back(uint32_t(i));
        p.x.push_back(grid.xOf(i));
        p.y.push_back(grid.yOf(i));
        p.landmass.push_back(number < 0 ? 0u : uint32_t(number));
        p.nearest.push_back(INT_MAX);
        qualities.push_back(quality);
    }
    if (qualities.empty()) return p;
    std::vector<int32_t> ranked = qualities;
    const size_t at = ranked.size() / 5;
    std::nth_element(ranked.begin(), ranked.begin() + std::ptrdiff_t(at), ranked.end(), std::greater<int32_t>());
    p.fixedKey.reserve(count);
    for (int32_t quality : qualities) {
        const int32_t capped = std::min(quality, ranked[at]);
        p.fixedKey.push_back(uint64_t(std::clamp(capped + 128, 0, 255)) << 25);
    }
    return p;
}

// New tie-breaks for every place, and no start taken yet.
void startAfresh(Places& p, SeededRandom& random) {
    for (uint64_t& key : p.fixedKey) key = (key & ~uint64_t(0x1FFF)) | (random.next() & 0x1FFF);
    for (int32_t& nearest : p.nearest) nearest = INT_MAX;
}

// Each place's distance to the nearest start, with a new start at (x, y): TileGrid::distance
// on the positions kept beside the places. A taken place (-1) stays taken.
void nearer(Places& p, int32_t x, int32_t y, int32_t width, bool wrap) {
    const int32_t half = width / 2, across = wrap ? width : 0;
    int32_t* nearest = p.nearest.data();
    const int32_t* xs = p.x.data();
    const int32_t* ys = p.y.data();
    for (size_t k = 0, n = p.size(); k < n; ++k) {
        int32_t dx = xs[k] - x;
        dx = dx > half ? dx - across : dx < -half ? dx + across : dx;
        const int32_t dy = ys[k] - y;
        const int32_t du = std::abs(dx + dy) >> 1, dv = std::abs(dy - dx) >> 1;
        const int32_t d = std::max(du, dv) + (std::min(du, dv) >> 1);
        nearest[k] = std::min(nearest[k], d);
    }
}


// One greedy run: count starts, each the best place left by the key.
std::vector<size_t> greedyStarts(Places& p, int32_t count, int32_t distance, const std::vector<int64_t>& cityLand,
                                 int32_t width, bool wrap) {
    std::vector<Landmass> landmasses;
    std::vector<uint64_t> rooms;
    for (int64_t land : cityLand) {
        landmasses.push_back({land, 0});
        rooms.push_back(landmasses.back().room() << 33);
    }
    std::vector<size_t> tiles;
    const size_t places = p.size();
    size_t last = 0;
    while (tiles.size() < size_t(count)) {
        if (!tiles.empty()) nearer(p, p.x[last], p.y[last], width, wrap);
        size_t best = places;
        uint64_t bestKey = 0;
        for (size_t k = 0; k < places; ++k) {
            const int32_t nearest = p.nearest[k];
            if (nearest < 0) continue;
            const uint64_t key = uint64_t(std::min(nearest, distance)) << 59 | rooms[p.landmass[k]] |
                                 uint64_t(std::min(nearest, 4095)) << 13 | p.fixedKey[k];
            if (key > bestKey || best == places) {
                best = k;
                bestKey = key;
            }
        }
        if (best == places) break;
        p.nearest[best] = -1;
        Landmass& landmass = landmasses[p.landmass[best]];
        ++landmass.starts;
        rooms[p.landmass[best]] = landmass.room() << 33;
        tiles.push_back(p.tile[best]);
        last = best;
    }
    return tiles;
}

int32_t closestOf(const TileGrid& grid, const std::vector<size_t>& tiles) {
    int32_t closest = -1;
    for (size_t a = 0; a < tiles.size(); ++a)
        for (size_t b = a + 1; b < tiles.size(); ++b) {
            const int32_t d = grid.distance(tiles[a], tiles[b]);
            if (closest < 0 || d < closest) closest = d;
        }
    return closest;
}

// The spacing the land surely allows for count starts: a greedy farthest-point search over
// the places (from the first in tile order, each next the place farthest from those taken,
// the first in tile order among equals) reaches it, so no placement need come out closer.
// Returns the search's starts; spacing is their closest two's distance.
std::vector<size_t> farthestPointStarts(Places& p, int32_t count, int32_t width, bool wrap) {
    for (int32_t& nearest : p.nearest) nearest = INT_MAX;
    std::vector<size_t> tiles;
    size_t next = 0;
    while (tiles.size() < size_t(count) && next < p.size()) {
        p.nearest[next] = -1;
        tiles.push_back(p.tile[next]);
        nearer(p, p.x[next], p.y[next], width, wrap);
        next = p.size();
        int32_t farthest = -1;
        for (size_t k = 0; k < p.size(); ++k)
            if (p.nearest[k] > farthest) {
                farthest = p.nearest[k];
                next = k;
            }
    }
    return tiles;
}

// A greedy run can leave the land too tight for the last starts where another first start
// would not; a map whose starts come out closer than the distance gets this many runs, each
// with new tie-breaks, and keeps the one whose closest two are farthest apart.
constexpr int attempts = 4;

}  // namespace

int64_t cityLandTiles(const std::vector<uint8_t>& codes) {
    int64_t tiles = 0;
    for (uint8_t code : codes) tiles += cityAllowedOn(code);
    return tiles;
}

StartChoice placeStarts(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<int32_t>& landmassOf,
                        const std::vector<bool>& closed, int32_t count, int32_t distance, uint32_t seed) {
    StartChoice choice;
    if (count <= 0) return choice;
    Places p = placesOf(grid, codes, landmassOf, closed);
    if (p.size() == 0) return choice;
    distance = std::clamp(distance, 0, 31);
    std::vector<int64_t> cityLand;
    for (uint32_t l : p.landmass) {
        if (l >= cityLand.size()) cityLand.resize(size_t(l) + 1, 0);
        ++cityLand[l];
    }
    SeededRandom random = SeededRandom::forPlacement(seed, 2);
    for (int attempt = 0; attempt < attempts && (attempt == 0 || choice.closest < distance); ++attempt) {
        startAfresh(p, random);
        std::vector<size_t> tiles = greedyStarts(p, count, distance, cityLand, grid.width(), grid.xWrap());
        const int32_t closest = closestOf(grid, tiles);
        if (attempt == 0 || closest > choice.closest) {
            choice.tiles = std::move(tiles);
            choice.closest = closest;
        }
    }
    if (choice.closest >= 0 && choice.closest < distance) {
        // The runs by quality came out closer than the land surely allows: the search that
        // reaches that spacing wins, as spacing matters more to a player than a better tile.
        std::vector<size_t> spread = farthestPointStarts(p, count, grid.width(), grid.xWrap());
        const int32_t closest = closestOf(grid, spread);
        if (closest > choice.closest) {
            choice.tiles = std::move(spread);
            choice.closest = closest;
        }
    }
    std::sort(choice.tiles.begin(), choice.tiles.end());
    return choice;
}
