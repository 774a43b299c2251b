#include "features/start_placement.h"
#include <algorithm>
#include <climits>
#include <optional>
#include <tuple>
#include <utility>
#include "biq/last_map.h"
#include "features/default_rules.h"
#include "features/seeded_random.h"
#include "features/start_score.h"
#include "map/terrain.h"

namespace {

// A radius with less land than this is a last resort: a city on a speck of land in the sea.
constexpr int32_t enoughLand = 10;
constexpr int32_t littleLandPenalty = 100;
// On a map taller than this, no start goes within edgeRows rows of the top or bottom, where
// the poles are, while its landmass has city land away from them.
constexpr int32_t tallMapRows = 40, edgeRows = 4;

// The places where a start may go, side by side in arrays (the search runs over them once
// per start). Each place's rank is one 64-bit key, compared as a number (bits from the
// top), the rules in the order they count for: how far apart it is from the starts taken,
// capped at the distance asked for (5); the land per start of its landmass if it gets one
// more (26); whether a city there has a food surplus at size 3 (1); whether it stands on
// better than forest, jungle or tundra (1); its quality, the start score on the terrain
// (8); fresh water (1); its distance to the nearest start, capped (12); the seed's
// tie-break (10).
constexpr int spacingShift = 59, roomShift = 33, surplusShift = 32, groundShift = 31, qualityShift = 23,
              freshShift = 22, nearestShift = 10;
constexpr uint64_t tieMask = (uint64_t(1) << nearestShift) - 1;

struct Places {
    std::vector<uint32_t> tile;
    std::vector<int32_t> x, y;
    std::vector<uint32_t> landmass;  // index into the landmasses' tallies
    std::vector<int32_t> nearest;   // distance to the nearest start taken; -1 once taken
    std::vector<uint64_t> fixedKey;  // the parts of the key that do not change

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

bool poorGround(uint8_t code) {
    const std::optional<Terrain> t = terrainOf(code);
    return t == Terrain::forest || t == Terrain::jungle || t == Terrain::tundra;
}

// A place the rules keep starts off while its landmass has others: a volcano in its radius,
// or rows at the poles of a tall map.
bool shunned(const TileGrid& grid, size_t tile, const TerrainTally& tally) {
    const int32_t y = grid.yOf(tile);
    const bool atPole = grid.height() > tallMapRows && (y < edgeRows || y >= grid.height() - edgeRows);
    return atPole || tally.volcanoes > 0;
}

// Every tile where a city may stand and that is not closed, with its rank's fixed parts (its
// quality capped at that of the place that ends the best fifth) and its landmass. preferred:
// without the places shunned where their landmass has others; else all of them.
Places placesOf(const StartGround& ground, const std::vector<int32_t>& landmassOf, const std::vector<bool>& closed,
                bool preferred) {
    const TileGrid& grid = ground.grid();
    const std::vector<uint8_t>& codes = ground.codes();
    const TerrainRadii radii(grid, codes);
    const auto landmassAt = [&](size_t i) {
        const int32_t number = i < landmassOf.size() ? landmassOf[i] : 0;
        return number < 0 ? 0u : uint32_t(number);
    };
    // Every place first: whether a landmass has places not shunned is known only once all its
    // places are. The key's flags go where the key will be, the quality beside.
    Places p;
    std::vector<int32_t> qualities;
    std::vector<uint8_t> shunnedPlace;
    const size_t most = size_t(cityLandTiles(codes));
    for (auto* v : {&p.x, &p.y, &p.nearest, &qualities}) v->reserve(most);
    for (auto* v : {&p.tile, &p.landmass}) v->reserve(most);
    p.fixedKey.reserve(most);
    shunnedPlace.reserve(most);
    std::vector<uint8_t> welcome;  // per landmass: some place of it is not shunned
    for (size_t i = 0; i < codes.size(); ++i) {
        if (!cityAllowedOn(codes[i]) || (i < closed.size() && closed[i])) continue;
        const TerrainTally tally = radii.tally(i);
        const uint32_t landmass = landmassAt(i);
        const bool avoided = shunned(grid, i, tally);
        if (landmass >= welcome.size()) welcome.resize(size_t(landmass) + 1, 0);
        if (!avoided) welcome[landmass] = 1;
        int32_t quality = tally.weighted + ground.waterBonus(i);
        if (tally.landTiles < enoughLand) quality -= littleLandPenalty;
        p.tile.push_back(uint32_t(i));
        p.x.push_back(grid.xOf(i));
        p.y.push_back(grid.yOf(i));
        p.landmass.push_back(landmass);
        p.nearest.push_back(INT_MAX);
        qualities.push_back(quality);
        p.fixedKey.push_back(uint64_t(tally.surplus > 0) << surplusShift | uint64_t(!poorGround(codes[i])) << groundShift |
                             uint64_t(ground.freshWater(i)) << freshShift);
        shunnedPlace.push_back(avoided);
    }
    if (preferred) {
        // Without the places shunned where their landmass has others, in order.
        size_t kept = 0;
        for (size_t k = 0; k < p.tile.size(); ++k) {
            if (shunnedPlace[k] && welcome[p.landmass[k]]) continue;
            p.tile[kept] = p.tile[k];
            p.x[kept] = p.x[k];
            p.y[kept] = p.y[k];
            p.landmass[kept] = p.landmass[k];
            p.nearest[kept] = p.nearest[k];
            qualities[kept] = qualities[k];
            p.fixedKey[kept] = p.fixedKey[k];
            ++kept;
        }
        for (auto* v : {&p.x, &p.y, &p.nearest, &qualities}) v->resize(kept);
        for (auto* v : {&p.tile, &p.landmass}) v->resize(kept);
        p.fixedKey.resize(kept);
    }
    if (qualities.empty()) return p;
    std::vector<int32_t> ranked = qualities;
    const size_t at = ranked.size() / 5;
    std::nth_element(ranked.begin(), ranked.begin() + std::ptrdiff_t(at), ranked.end(), std::greater<int32_t>());
    const int32_t cap = ranked[at], slack = cap / 10;
    for (size_t k = 0; k < qualities.size(); ++k) {
        // Places a little richer than the best fifth count as good as it; much richer ones
        // the less, the richer: a start far ahead of the others is no fairer than one behind.
        const int32_t over = qualities[k] - cap;
        const int32_t capped = over <= 0 ? qualities[k] : over <= slack ? cap : cap - (over - slack);
        p.fixedKey[k] |= uint64_t(std::clamp(capped, 0, 255)) << qualityShift;
    }
    return p;
}

// New tie-breaks for every place, and no start taken yet.
void startAfresh(Places& p, SeededRandom& random) {
    for (uint64_t& key : p.fixedKey) key = (key & ~tieMask) | (random.next() & tieMask);
    for (int32_t& nearest : p.nearest) nearest = INT_MAX;
}

// The distance from place k to (x, y): TileGrid::distance on the positions kept beside the
// places. half: half the map's width; across: the width where the map wraps, else 0.
inline int32_t distanceOf(const Places& p, size_t k, int32_t x, int32_t y, int32_t half, int32_t across) {
    int32_t dx = p.x[k] - x;
    dx = dx > half ? dx - across : dx < -half ? dx + across : dx;
    const int32_t dy = p.y[k] - y;
    const int32_t du = std::abs(dx + dy) >> 1, dv = std::abs(dy - dx) >> 1;
    return std::max(du, dv) + (std::min(du, dv) >> 1);
}

// Each place's distance to the nearest start, with a new start at (x, y). A taken place (-1)
// stays taken.
void nearer(Places& p, int32_t x, int32_t y, int32_t width, bool wrap) {
    const int32_t half = width / 2, across = wrap ? width : 0;
    for (size_t k = 0, n = p.size(); k < n; ++k) p.nearest[k] = std::min(p.nearest[k], distanceOf(p, k, x, y, half, across));
}

// The places of each landmass, the best standing first (the rank without the spacing, the
// landmass and the tie-break; place order among equals): a greedy run looks for its next start
// from the top of the landmasses with the most room and stops at the first standing that has
// a place far enough away, without measuring the rest of the map against every start.
struct StandingOrder {
    std::vector<uint32_t> places;  // indices into Places, by landmass, then by standing
    std::vector<uint32_t> first;   // per landmass, where its places begin; one more at the end
};

// Two stable counting sorts: by standing, the best first, then by landmass.
StandingOrder standingOrder(const Places& p, size_t landmasses) {
    constexpr size_t standings = size_t(1) << (surplusShift + 1 - freshShift);  // the standing's bits, fresh water to surplus
    const auto standingOf = [&](size_t k) { return standings - 1 - size_t(p.fixedKey[k] >> freshShift); };
    std::vector<uint32_t> first(standings + 1, 0);
    for (size_t k = 0; k < p.size(); ++k) ++first[standingOf(k) + 1];
    for (size_t s = 0; s < standings; ++s) first[s + 1] += first[s];
    std::vector<uint32_t> byStanding(p.size());
    for (size_t k = 0; k < p.size(); ++k) byStanding[first[standingOf(k)]++] = uint32_t(k);
    StandingOrder order;
    order.first.assign(landmasses + 1, 0);
    for (uint32_t l : p.landmass) ++order.first[size_t(l) + 1];
    for (size_t l = 0; l < landmasses; ++l) order.first[l + 1] += order.first[l];
    std::vector<uint32_t> next(order.first.begin(), order.first.end() - 1);
    order.places.resize(p.size());
    for (uint32_t k : byStanding) order.places[next[p.landmass[k]]++] = k;
    return order;
}

// One greedy run: count starts, each the best place left by the key (the first in place order
// among equal keys). A place's distance to the starts is brought up to date only when the
// search looks at it: while some place is at least the distance from every start, the best
// has the full spacing and is found among the top standings of the landmasses with the most
// room. Only once none is left is every place measured and compared.
std::vector<size_t> greedyStarts(Places& p, const StandingOrder& order, int32_t count, int32_t distance,
                                 const std::vector<int64_t>& cityLand, int32_t width, bool wrap) {
    std::vector<Landmass> landmasses;
    std::vector<uint64_t> rooms;
    std::vector<uint32_t> byRoom;  // the landmasses with places, the most room first
    for (size_t l = 0; l < cityLand.size(); ++l) {
        landmasses.push_back({cityLand[l], 0});
        rooms.push_back(landmasses.back().room() << roomShift);
        if (order.first[l + 1] > order.first[l]) byRoom.push_back(uint32_t(l));
    }
    const int32_t half = width / 2, across = wrap ? width : 0;
    std::vector<int32_t> startX, startY;
    std::vector<uint32_t> measured(p.size(), 0);  // per place, how many of the starts its nearest counts
    const auto measure = [&](size_t k) {
        for (size_t s = measured[k]; s < startX.size(); ++s)
            p.nearest[k] = std::min(p.nearest[k], distanceOf(p, k, startX[s], startY[s], half, across));
        measured[k] = uint32_t(startX.size());
        return p.nearest[k];
    };
    std::vector<size_t> tiles;
    const size_t places = p.size();
    bool spacedLeft = true;
    while (tiles.size() < size_t(count)) {
        size_t best = places;
        uint64_t bestKey = 0;
        const auto consider = [&](size_t k) {
            const int32_t nearest = p.nearest[k];
            const uint64_t key = uint64_t(std::min(nearest, distance)) << spacingShift | rooms[p.landmass[k]] |
                                 uint64_t(std::min(nearest, 4095)) << nearestShift | p.fixedKey[k];
            if (best == places || key > bestKey || (key == bestKey && k < best)) {
                best = k;
                bestKey = key;
            }
        };
        if (spacedLeft) {
            std::stable_sort(byRoom.begin(), byRoom.end(), [&](uint32_t a, uint32_t b) { return rooms[a] > rooms[b]; });
            for (uint32_t l : byRoom) {
                if (best != places && rooms[l] < rooms[p.landmass[best]]) break;
                // The landmass's best standing that has a place spaced far enough: all its
                // places of that standing.
                uint64_t standing = 0;
                bool found = false;
                for (uint32_t at = order.first[l]; at < order.first[l + 1]; ++at) {
                    const uint32_t k = order.places[at];
                    if (found && p.fixedKey[k] >> freshShift != standing) break;
                    // Once closer than the distance to some start, always so: no need to
                    // measure the rest (a taken place, -1, is closer than any distance).
                    if (p.nearest[k] < distance || measure(k) < distance) continue;
                    consider(k);
                    found = true;
                    standing = p.fixedKey[k] >> freshShift;
                }
            }
            spacedLeft = best != places;
        }
        if (!spacedLeft)
            for (size_t k = 0; k < places; ++k) {
                if (p.nearest[k] < 0) continue;
                measure(k);
                consider(k);
            }
        if (best == places) break;
        p.nearest[best] = -1;
        Landmass& landmass = landmasses[p.landmass[best]];
        ++landmass.starts;
        rooms[p.landmass[best]] = landmass.room() << roomShift;
        tiles.push_back(p.tile[best]);
        startX.push_back(p.x[best]);
        startY.push_back(p.y[best]);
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

// A greedy run can leave the land too tight for the last starts, or squeeze one onto poor
// land, where another first start would not: a placement that comes out so is run again, up
// to this many runs in all, each with new tie-breaks; the run whose closest two are farthest
// apart (up to the distance), then whose weakest start stands best, is kept.
constexpr int attempts = 4;

// The starts the runs leave below the best fifth, each moved in turn, the weakest first, to
// the best place of its landmass within polishReach king moves that keeps every start at
// least `apart` from the others, while there is a better one: a start squeezed onto a poor
// tile by the spacing often has a better one beside it. A few passes.
constexpr int32_t polishReach = 6;
constexpr int polishPasses = 3;

// Per tile, the index of its place, -1 for none: two bytes a tile, fresh memory being dear on
// the largest maps, as a map has fewer tiles (so fewer places) than they count.
class PlaceAt {
public:
    explicit PlaceAt(const Places& p, size_t tiles) : index_(tiles, noPlace) {
        for (size_t k = 0; k < p.size(); ++k) index_[p.tile[k]] = uint16_t(k);
    }
    int32_t operator[](size_t tile) const { return index_[tile] == noPlace ? -1 : int32_t(index_[tile]); }

private:
    static constexpr uint16_t noPlace = UINT16_MAX;
    static_assert(lastMapTileLimit - 1 <= noPlace, "a place index below the mark of none");
    std::vector<uint16_t> index_;
};

// The rank of a place without the spacing, the landmass and the tie-break: food surplus,
// ground, quality and fresh water; 0 for a tile that is no preferred place.
uint64_t standing(const Places& p, const PlaceAt& placeAt, size_t tile) {
    return placeAt[tile] < 0 ? 0 : p.fixedKey[size_t(placeAt[tile])] >> freshShift;
}

void polish(const Places& p, const PlaceAt& placeAt, const TileGrid& grid, std::vector<size_t>& tiles,
            int32_t apart) {
    for (int pass = 0; pass < polishPasses; ++pass) {
        std::vector<size_t> order(tiles.size());
        for (size_t s = 0; s < order.size(); ++s) order[s] = s;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return standing(p, placeAt, tiles[a]) < standing(p, placeAt, tiles[b]);
        });
        bool moved = false;
        for (size_t s : order) {
            if (placeAt[tiles[s]] < 0) continue;
            const uint32_t landmass = p.landmass[size_t(placeAt[tiles[s]])];
            size_t best = tiles[s];
            for (int32_t du = -polishReach; du <= polishReach; ++du)
                for (int32_t dv = -polishReach; dv <= polishReach; ++dv) {
                    const auto at = grid.step(tiles[s], {du - dv, du + dv});
                    if (!at || placeAt[*at] < 0 || p.landmass[size_t(placeAt[*at])] != landmass) continue;
                    if (standing(p, placeAt, *at) <= standing(p, placeAt, best)) continue;
                    bool spaced = true;
                    for (size_t other = 0; other < tiles.size() && spaced; ++other)
                        spaced = other == s || grid.distance(*at, tiles[other]) >= apart;
                    if (spaced) best = *at;
                }
            moved = moved || best != tiles[s];
            tiles[s] = best;
        }
        if (!moved) break;
    }
}

// How good a run came out: its closest two (up to the distance asked for; -1 for a single
// start), then its weakest start's standing.
struct RunWorth {
    int32_t closest;
    uint64_t weakest;
    bool operator>(const RunWorth& o) const { return closest != o.closest ? closest > o.closest : weakest > o.weakest; }
};

}  // namespace

int64_t cityLandTiles(const std::vector<uint8_t>& codes) {
    int64_t tiles = 0;
    for (uint8_t code : codes) tiles += cityAllowedOn(code);
    return tiles;
}

StartChoice placeStarts(const TileGrid& grid, const std::vector<uint8_t>& codes, const std::vector<uint8_t>& rivers,
                        const std::vector<int32_t>& landmassOf, const std::vector<bool>& closed, int32_t count,
                        int32_t distance, uint32_t seed) {
    if (count <= 0) return {};
    return placeStarts(StartGround(grid, codes, rivers, {}), landmassOf, closed, count, distance, seed);
}

StartChoice placeStarts(const StartGround& ground, const std::vector<int32_t>& landmassOf, const std::vector<bool>& closed,
                        int32_t count, int32_t distance, uint32_t seed) {
    StartChoice choice;
    if (count <= 0) return choice;
    const TileGrid& grid = ground.grid();
    const std::vector<uint8_t>& codes = ground.codes();
    Places preferred = placesOf(ground, landmassOf, closed, true);
    if (preferred.size() == 0) return choice;
    distance = std::clamp(distance, 0, 31);
    std::vector<int64_t> cityLand;
    for (uint32_t l : preferred.landmass) {
        if (l >= cityLand.size()) cityLand.resize(size_t(l) + 1, 0);
        ++cityLand[l];
    }
    const StandingOrder order = standingOrder(preferred, cityLand.size());
    const PlaceAt placeAt(preferred, codes.size());
    // Per landmass: the best of its places by food surplus and ground.
    std::vector<uint64_t> soundest(cityLand.size(), 0);
    for (size_t k = 0; k < preferred.size(); ++k)
        soundest[preferred.landmass[k]] = std::max(soundest[preferred.landmass[k]], preferred.fixedKey[k] >> groundShift);
    // Polishes the starts, keeping them at least as far apart as they came (up to apart), and
    // says how good they are, and whether each grows on ground as good as its landmass has.
    const auto polished = [&](std::vector<size_t> tiles, int32_t apart) {
        const int32_t came = closestOf(grid, tiles);
        polish(preferred, placeAt, grid, tiles, came < 0 ? 0 : std::min(came, apart));
        uint64_t weakest = UINT64_MAX;
        bool sound = true;
        for (size_t t : tiles) {
            weakest = std::min(weakest, standing(preferred, placeAt, t));
            sound = sound && placeAt[t] >= 0 &&
                    preferred.fixedKey[size_t(placeAt[t])] >> groundShift >= soundest[preferred.landmass[size_t(placeAt[t])]];
        }
        const int32_t closest = closestOf(grid, tiles);
        return std::tuple{StartChoice{std::move(tiles), closest}, RunWorth{std::min(closest, apart), weakest}, sound};
    };
    SeededRandom random = SeededRandom::forPlacement(seed, 2);
    // The greedy runs by the rank, starts at least `apart` apart where they can be; the best
    // of a few runs with new tie-breaks is kept. A run needs no other once its starts are
    // spaced as asked and each grows on ground as good as its landmass has (its quality may
    // still fall short).
    const auto ranked = [&](int32_t apart) {
        std::optional<std::tuple<StartChoice, RunWorth, bool>> best;
        const auto done = [&] {
            return best && std::get<2>(*best) && (count < 2 || std::get<1>(*best).closest >= apart);
        };
        for (int attempt = 0; attempt < attempts && !done(); ++attempt) {
            startAfresh(preferred, random);
            auto run = polished(greedyStarts(preferred, order, count, apart, cityLand, grid.width(), grid.xWrap()), apart);
            if (!best || std::get<1>(run) > std::get<1>(*best)) best = std::move(run);
        }
        return std::move(std::get<0>(*best));
    };
    choice = ranked(distance);
    if (choice.closest >= 0 && choice.closest < distance) {
        // The land allows less than the distance. A farthest-point search over every place
        // reaches a spacing no placement need come out below: the rules are run again with
        // that as the distance, and where even that comes out closer, spacing matters more to
        // a player than a better tile: the search's own starts are taken, over the preferred
        // places where they reach as far, else over all.
        Places all = placesOf(ground, landmassOf, closed, false);
        std::vector<size_t> spread = farthestPointStarts(all, count, grid.width(), grid.xWrap());
        const int32_t floor = closestOf(grid, spread);
        if (choice.closest < floor) {
            StartChoice again = ranked(floor);
            if (again.closest < floor) {
                std::vector<size_t> near = farthestPointStarts(preferred, count, grid.width(), grid.xWrap());
                again = std::get<0>(polished(closestOf(grid, near) >= floor ? std::move(near) : std::move(spread), floor));
            }
            choice = std::move(again);
        }
    }
    std::sort(choice.tiles.begin(), choice.tiles.end());
    return choice;
}
