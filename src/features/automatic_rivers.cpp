#include "features/automatic_rivers.h"
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include "features/default_rules.h"
#include "features/map_features.h"
#include "features/seeded_random.h"
#include "map/terrain.h"
#include "map/tile_grid.h"

namespace {

constexpr uint32_t none = std::numeric_limits<uint32_t>::max();
// A point's distance in edges, two bytes a point rather than four (fresh memory costs on the
// largest maps): a map has fewer points than the last edition's tile limit, so every distance
// lies below the mark of a point not reached.
using Height = uint16_t;
constexpr Height unreached = std::numeric_limits<Height>::max();
static_assert(lastMapTileLimit - 1 <= unreached, "a distance below the mark of a point not reached");
constexpr uint32_t shortestRiver = 4;   // edges from a source to the nearest water
constexpr int32_t riverSpacing = 3;     // a new source lies at least this many steps from every river
// The points fewer than riverSpacing steps from a point, as (dx, dy): x and y differences
// of even sum, |dx| + |dy| below 2 riverSpacing.
constexpr auto nearSteps = [] {
    constexpr int32_t reach = 2 * riverSpacing;
    std::array<TileStep, 4 * riverSpacing * (riverSpacing - 1) + 1> steps{};
    size_t n = 0;
    for (int32_t dy = -reach; dy <= reach; ++dy)
        for (int32_t dx = -reach; dx <= reach; ++dx)
            if ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) < reach && ((dx + dy) & 1) == 0) steps[n++] = {dx, dy};
    return steps;
}();
constexpr size_t landTilesPerEdge = 10;  // the rivers from sources stop at one edge per this many
constexpr uint32_t sourceReach = 40;    // how far from a flood plain the source of its river may lie
constexpr uint32_t shortestTurn = 2, longestTurn = 6;  // a winding river's runs, drawn between these

// The steps between points, the diagonal ones (NE, SE, SW, NW as for tiles). Step k's
// opposite is k ^ 2; steps k and k ^ 2 share an orientation, k & 1.
constexpr std::array<TileStep, 4> pointSteps{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
// The edge from point p by step k lies between the tile above or below p (the first) and the
// one left or right of it (the second); these are the first tile's bits for it, the second
// holds the opposite one (NE and SW, SE and NW: four bits on).
constexpr std::array<uint8_t, 4> firstTileBit{{riverEdgeSE, riverEdgeNE, riverEdgeNW, riverEdgeSW}};
constexpr uint8_t oppositeSide(uint8_t bit) { return uint8_t((bit << 4 | bit >> 4) & 0xFF); }

enum class Goal { water, source };

// The points of the map are TileGrid's, numbered as the tiles are, so per-point vectors have
// the map's tile count. A river is a path of points joined by edges between land tiles: it
// leaves its source, runs through dry points, and ends at the first point that touches water
// (its mouth) or at a point of a river it joins. Each edge is laid as the walk reaches it, so
// that the checks of straight runs and pinched tiles see the walk's own edges; a walk that
// finds no way is taken back whole.
class RiverPlanner {
public:
    RiverPlanner(const LastMap& map, bool xWrap, const std::vector<int32_t>& continentOfTile, uint32_t seed,
                 const std::vector<bool>& blocked)
        : map_(map), continentOfTile_(continentOfTile), blocked_(blocked), grid_(map.width, map.height, xWrap),
          random_(SeededRandom::forRivers(seed)), half_(uint32_t(map.width / 2)),
          rows_(uint32_t(map.height > 0 ? map.height : 0)), xWrap_(xWrap) {
        const size_t points = grid_.pointCount();
        for (size_t code = 0; code < 256; ++code) {
            const std::optional<Terrain> terrain = terrainOf(uint8_t(code));
            kindOf_[code] = uint8_t((isLandBase(baseTerrainOf(uint8_t(code))) ? landKind : 0) |
                                    (terrain == Terrain::hills || terrain == Terrain::mountains || terrain == Terrain::volcano ? highKind : 0) |
                                    (terrain == Terrain::grassland || terrain == Terrain::plains || terrain == Terrain::floodPlain ? farmKind : 0) |
                                    (terrain == Terrain::floodPlain ? floodKind : 0) |
                                    (cityAllowedOn(uint8_t(code)) ? cityKind : 0));
        }
        // Each tile's kinds once: four points read every tile, and a load through the code
        // and then its kinds would stand in each one's way.
        std::vector<uint8_t> tileKind(map.tileCount());
        for (size_t t = 0; t < tileKind.size(); ++t) {
            tileKind[t] = kindOf_[map.codes[t]];
            landTiles_ += tileKind[t] & landKind;
        }
        // Per point: water beside it, hills beside it (and no water), the farmland tiles
        // around, and its geometry for the steps that follow.
        // Per 4 bits of land around a point, the steps open from it: step k is open where the
        // tiles on both sides of its edge are land (which also puts the rows and columns it
        // leads to on the map).
        std::array<uint8_t, 16> openStepsOf{};
        for (unsigned land = 0; land < 16; ++land)
            for (size_t k = 0; k < 4; ++k) {
                const unsigned sides = 1u << (pointSteps[k].dy < 0 ? 0 : 1) | 1u << (pointSteps[k].dx < 0 ? 2 : 3);
                if ((land & sides) == sides) openStepsOf[land] = uint8_t(openStepsOf[land] | 1u << k);
            }
        water_.assign(points, 0);
        high_.assign(points, 0);
        farmland_.assign(points, 0);
        geometry_.assign(points, 0);
        for (uint32_t p = 0, y = 0, j = 0; p < points; ++p, j = j + 1 < half_ ? j + 1 : 0, y += j == 0) {
            const Around a = aroundOf(p, y, j);
            uint8_t high = 0, land = 0, water = 0, farmland = 0;  // land: a bit per tile around, above, below, left, right
            for (size_t t = 0; t < 4; ++t) {
                if (a.tiles[t] == none || (!blocked_.empty() && blocked_[a.tiles[t]])) continue;
                const uint8_t kind = tileKind[a.tiles[t]];
                if (kind & landKind) {
                    land = uint8_t(land | 1u << t);
                } else {
                    water = 1;
                }
                high |= kind & highKind;
                farmland = uint8_t(farmland + ((kind & farmKind) != 0));
            }
            water_[p] = water;
            farmland_[p] = farmland;
            high_[p] = high && !water;
            uint8_t g = openStepsOf[land];
            if (a.row % 2) g |= oddRow;
            if (a.west != none && a.west > j) g |= westWraps;
            if (a.east != none && a.east < j) g |= eastWraps;
            geometry_[p] = g;
        }
        sides_.assign(map.tileCount(), 0);
        ways_.assign(points, 0);
        walkOf_.assign(points, 0);
        distance_ = edgesFrom(water_);
        mostEdges_ = landTiles_ * mostRiverEdgesPerHundredLandTiles / 100;
    }

    AutomaticRivers draw() {
        AutomaticRivers out;
        std::vector<uint32_t> sources;  // every point a river may rise at
        for (size_t p = 0; p < water_.size(); ++p)
            if (high_[p] && distance_[p] != unreached) sources.push_back(uint32_t(p));
        out.sources = sources.size();
        mostPinches_ = uint32_t(landTiles_ / 100);
        mostFailures_ = 32 + landTiles_ / 64;
        if (out.sources > 0) serveFloodPlains(out);
        mostPinches_ = pinches_;
        // Each landmass its first river before any its second, at least two edges long, from
        // a source beside farmland where it has one, and at least the shortest river's length
        // from the water where it can; then more rivers of that length, a few edges apart,
        // until about one edge for every ten land tiles. Each source by the seed among those
        // alike.
        random_.shuffle(sources);
        std::vector<uint8_t> served;
        const auto landmassServed = [&](int32_t landmass) -> uint8_t& {
            if (size_t(landmass + 1) >= served.size()) served.resize(size_t(landmass + 2), 0);
            return served[size_t(landmass + 1)];  // a point beside land of no landmass counts as -1
        };
        for (size_t t = 0; t < sides_.size(); ++t)
            if (sides_[t] && (kindOf_[map_.codes[t]] & cityKind)) landmassServed(landmassOfTile(uint32_t(t))) = 1;
        const struct {
            uint32_t shortest;
            bool firstOnly;
        } passes[] = {{2, true}, {shortestRiver, false}};
        // Starts look for rivers: the first of a landmass by its good land.
        std::vector<uint32_t> byFarmland = sources;
        const auto firstRiverRank = [&](uint32_t p) {
            return (farmland_[p] > 0 ? 2 : 0) + (distance_[p] >= shortestRiver ? 1 : 0);
        };
        std::stable_sort(byFarmland.begin(), byFarmland.end(),
                         [&](uint32_t a, uint32_t b) { return firstRiverRank(a) > firstRiverRank(b); });
        for (const auto& pass : passes)
            for (uint32_t source : pass.firstOnly ? byFarmland : sources) {
                if (!pass.firstOnly && edges_ >= landTiles_ / landTilesPerEdge) break;
                if (distance_[source] < pass.shortest || ways_[source]) continue;
                uint8_t& landmass = landmassServed(landmassOf(source));
                if (pass.firstOnly ? landmass != 0 : nearARiver(source)) continue;
                const size_t mark = laid_.size();
                startWalk();
                if (!walkFrom(source, Goal::water)) {
                    takeBack(mark);
                    continue;
                }
                ++out.rivers;
                // Served once a river runs by land where a city may stand.
                for (size_t e = mark; e < laid_.size() && !landmass; ++e)
                    for (const uint32_t t : {firstTile(laid_[e].first, laid_[e].second), secondTile(laid_[e].first, laid_[e].second)})
                        if (kindOf_[map_.codes[t]] & cityKind) landmass = 1;
            }
        for (size_t t = 0; t < map_.tileCount(); ++t)
            out.floodPlainsWithoutRiver += terrainOf(map_.codes[t]) == Terrain::floodPlain && sides_[t] == 0;
        out.edgeBits = std::move(sides_);
        return out;
    }

private:
    static constexpr uint8_t landKind = 1, highKind = 2, farmKind = 4, floodKind = 8, cityKind = 16;

    // The tiles around a point and the columns of the points a step west and east of it, by
    // the numbers rather than kept per point (which would cost the map's size many times
    // over): the point of number p = y (w/2) + j lies at x = 2j + 1 on an even row, 2j on an
    // odd one; the tiles above and below it have its column j in the rows beside, the one left
    // or right of it is tile p itself, the other the one before or after it in its row (across
    // the wrap, or none). Points a step away lie in the rows beside, in the columns of those
    // two tiles.
    struct Around {
        std::array<uint32_t, 4> tiles;  // above, below, left, right; none off the map
        uint32_t west, east;            // columns; none off the map
        uint32_t row;
    };
    Around aroundOf(uint32_t p) const { return aroundOf(p, p / half_, p % half_); }
    // The same for point p in row y, column j.
    Around aroundOf(uint32_t p, uint32_t y, uint32_t j) const {
        const bool even = y % 2 == 0;
        Around a{};
        a.row = y;
        a.tiles[0] = y > 0 ? p - half_ : none;
        a.tiles[1] = y + 1 < rows_ ? p + half_ : none;
        const uint32_t before = j > 0 ? j - 1 : xWrap_ ? half_ - 1 : none;
        const uint32_t after = j + 1 < half_ ? j + 1 : xWrap_ ? 0 : none;
        a.west = even ? j : before;
        a.east = even ? after : j;
        a.tiles[2] = a.west == none ? none : y * half_ + a.west;
        a.tiles[3] = a.east == none ? none : y * half_ + a.east;
        return a;
    }
    bool isLand(uint32_t tile) const { return tile != none && (kindOf_[map_.codes[tile]] & landKind); }
    // The point one step k from point p where the edge between lies between two land tiles;
    // none otherwise. From the point's geometry alone, without a division: the steps open from
    // it, whether its row is odd, and whether the point west or east of it lies across the wrap.
    static constexpr uint8_t openSteps = 0x0F, oddRow = 0x10, westWraps = 0x20, eastWraps = 0x40;
    uint32_t step(uint32_t p, size_t k) const {
        const uint8_t g = geometry_[p];
        if (!(g >> k & 1)) return none;
        const TileStep s = pointSteps[k];
        const bool odd = (g & oddRow) != 0;
        // The column's change: west is this column on an even row, the one before on an odd
        // one; east the one after on an even row, this one on an odd one.
        int64_t q = int64_t(p) + (s.dy < 0 ? -int64_t(half_) : int64_t(half_));
        if (s.dx < 0 && odd) q += (g & westWraps) ? int64_t(half_) - 1 : -1;
        if (s.dx > 0 && !odd) q += (g & eastWraps) ? 1 - int64_t(half_) : 1;
        return uint32_t(q);
    }
    uint32_t firstTile(uint32_t p, size_t k) const { return aroundOf(p).tiles[pointSteps[k].dy < 0 ? 0 : 1]; }
    uint32_t secondTile(uint32_t p, size_t k) const { return aroundOf(p).tiles[pointSteps[k].dx < 0 ? 2 : 3]; }
    int32_t landmassOfTile(uint32_t t) const { return t < continentOfTile_.size() ? continentOfTile_[t] : 0; }
    int32_t landmassOf(uint32_t p) const {
        for (const uint32_t t : aroundOf(p).tiles)
            if (isLand(t)) return t < continentOfTile_.size() ? continentOfTile_[t] : 0;
        return -1;
    }
    bool onRiver(uint32_t p) const { return ways_[p] != 0; }

    // Breadth first from the marked points over points that do not touch water: the fewest
    // edges from the nearest marked point, none where none can be reached.
    std::vector<Height> edgesFrom(const std::vector<uint8_t>& marked) {
        std::vector<Height> steps(marked.size(), unreached);
        std::vector<Point>& queue = queue_;  // kept for the next search: fresh memory costs
        queue.clear();
        queue.reserve(marked.size());
        for (size_t p = 0; p < marked.size(); ++p)
            if (marked[p]) {
                steps[p] = 0;
                if (geometry_[p] & openSteps) queue.push_back(Point(p));  // the open sea leads nowhere
            }
        for (size_t head = 0; head < queue.size(); ++head) {
            const uint32_t p = queue[head];
            for (size_t k = 0; k < 4; ++k) {
                const uint32_t q = step(p, k);
                if (q == none || water_[q] || steps[q] != unreached) continue;
                steps[q] = Height(steps[p] + 1);
                queue.push_back(Point(q));
            }
        }
        return steps;
    }

    // The straight edges in a row from p by step k, as laid so far (at most one past the limit).
    uint32_t runFrom(uint32_t p, size_t k) const {
        uint32_t n = 0;
        while (n <= longestStraightRun && (ways_[p] >> k & 1)) {
            ++n;
            p = step(p, k);
        }
        return n;
    }

    // Whether the edge from p by step k may be laid: within the budget, no straight run longer
    // than the limit with the edges on either side of it, and neither tile beside it holding a
    // river on its opposite side.
    bool mayLay(uint32_t p, size_t k) const {
        if (edges_ >= mostEdges_) return false;
        const uint32_t q = step(p, k);
        if (runFrom(p, k ^ 2) + 1 + runFrom(q, k) > longestStraightRun) return false;
        return pinches_ + pinchesOf(p, k) <= mostPinches_;
    }

    // The flood plains along the edge from p by step k that have no river yet: a river keeps to
    // the valley it finds.
    int floodPlainsWithoutRiverBeside(uint32_t p, size_t k) const {
        int n = 0;
        for (const uint32_t t : {firstTile(p, k), secondTile(p, k)})
            n += sides_[t] == 0 && (kindOf_[map_.codes[t]] & floodKind) != 0;
        return n;
    }

    // The tiles the edge would leave with rivers on two opposite sides.
    uint32_t pinchesOf(uint32_t p, size_t k) const {
        const uint8_t bit = firstTileBit[k];
        return uint32_t((sides_[firstTile(p, k)] & oppositeSide(bit)) != 0) + uint32_t((sides_[secondTile(p, k)] & bit) != 0);
    }

    void lay(uint32_t p, size_t k) {
        const uint32_t q = step(p, k);
        pinches_ += pinchesOf(p, k);
        sides_[firstTile(p, k)] |= firstTileBit[k];
        sides_[secondTile(p, k)] |= oppositeSide(firstTileBit[k]);
        ways_[p] = uint8_t(ways_[p] | 1u << k);
        ways_[q] = uint8_t(ways_[q] | 1u << (k ^ 2));
        laid_.push_back({p, uint8_t(k)});
        ++edges_;
    }

    // Takes back the edges laid since mark; an edge is only ever laid where there was none.
    void takeBack(size_t mark) {
        while (laid_.size() > mark) {
            const auto [p, k] = laid_.back();
            laid_.pop_back();
            const uint32_t q = step(p, k);
            sides_[firstTile(p, k)] &= uint8_t(~firstTileBit[k]);
            sides_[secondTile(p, k)] &= uint8_t(~oppositeSide(firstTileBit[k]));
            ways_[p] = uint8_t(ways_[p] & ~(1u << k));
            ways_[q] = uint8_t(ways_[q] & ~(1u << (k ^ 2)));
            --edges_;
            pinches_ -= pinchesOf(p, k);
        }
    }

    // Walks from p, laying edges, until the goal: for water, the first point that touches it
    // or lies on a river; for a source, the first point beside hills, mountains or volcano,
    // over points off every river. Each step lowers the height (the distance to water, or to
    // a source) where it can; where the river has run straight long enough it turns, sideways
    // or one step up if it must (at most one step in four up), and among equal steps it takes
    // the one with the most farmland around it, then one by the seed. The walk never meets
    // itself. False where it finds no way within its steps.
    bool walkFrom(uint32_t p, Goal goal) {
        const std::vector<Height>& height = goal == Goal::water ? distance_ : fromSource_;
        if (height[p] == unreached) return false;
        walkOf_[p] = walk_;
        const uint32_t mostSteps = 2 * height[p] + 8;
        uint32_t run = 0, turnAt = drawTurn(), ups = 0;
        size_t lastOrientation = 2;  // none yet
        if (goal == Goal::water ? bool(water_[p]) : bool(high_[p])) return true;
        for (uint32_t steps = 0; steps < mostSteps; ++steps) {
            size_t chosen = 4;
            bool chosenEnds = false;
            int bestKey = std::numeric_limits<int>::max();
            uint32_t ties = 0;
            for (size_t k = 0; k < 4; ++k) {
                const uint32_t q = step(p, k);
                if (q == none || walkOf_[q] == walk_ || height[q] == unreached) continue;
                if (goal == Goal::source && (onRiver(q) || water_[q])) continue;
                const int rise = int(height[q]) - int(height[p]);
                if (rise > 0 && (ups + 1) * 4 > steps + 4) continue;
                if (!mayLay(p, k)) continue;
                const bool ends = goal == Goal::water ? water_[q] || onRiver(q) : bool(high_[q]);
                const bool straightOn = (k & 1) == lastOrientation && run >= turnAt;
                const int tier = ends && rise <= 0 ? 0 : rise + 2 + (straightOn ? 3 : 0);
                const int key = tier * 16 - farmland_[q] - 4 * floodPlainsWithoutRiverBeside(p, k);
                if (key < bestKey) {
                    bestKey = key;
                    chosen = k;
                    chosenEnds = ends;
                    ties = 1;
                } else if (key == bestKey && random_.below(++ties) == 0) {
                    chosen = k;
                    chosenEnds = ends;
                }
            }
            if (chosen == 4) return false;
            const uint32_t q = step(p, chosen);
            if (height[q] > height[p]) ++ups;
            if ((chosen & 1) == lastOrientation) {
                ++run;
            } else {
                run = 1;
                lastOrientation = chosen & 1;
                turnAt = drawTurn();
            }
            lay(p, chosen);
            walkOf_[q] = walk_;
            if (chosenEnds) return true;
            p = q;
        }
        return false;
    }

    // A new walk's number; once the numbers come round, the marks of the old walks go.
    void startWalk() {
        if (++walk_ == 0) {
            std::fill(walkOf_.begin(), walkOf_.end(), Walk(0));
            walk_ = 1;
        }
    }

    uint32_t drawTurn() { return shortestTurn + uint32_t(random_.below(longestTurn - shortestTurn + 1)); }

    bool nearARiver(uint32_t p) const {
        const int32_t x = grid_.pointXOf(p), y = grid_.pointYOf(p);
        for (const TileStep& s : nearSteps) {
            const std::optional<size_t> q = grid_.pointAt(x + s.dx, y + s.dy);
            if (q && ways_[*q]) return true;
        }
        return false;
    }

    // Flood plains farthest from the water first (a river laid for one on its way down passes
    // those below it), each without a river along one of its edges given one: up from one of
    // its corners to the nearest source, along its edge to the next corner, and down from
    // there, all as one walk taken back whole where a part finds no way.
    void serveFloodPlains(AutomaticRivers& out) {
        std::vector<std::pair<uint32_t, uint32_t>> floodPlains;  // height, tile
        for (size_t t = 0; t < map_.tileCount(); ++t)
            if (terrainOf(map_.codes[t]) == Terrain::floodPlain) floodPlains.push_back({heightOf(uint32_t(t)), uint32_t(t)});
        if (floodPlains.empty()) return;
        fromSource_ = edgesFrom(high_);
        std::stable_sort(floodPlains.begin(), floodPlains.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [height, tile] : floodPlains) {
            if (edges_ >= mostEdges_ || failures_ > mostFailures_) break;
            if (sides_[tile] == 0 && serve(tile)) ++out.rivers;
        }
    }

    // A tile's corners N, E, S, W (none off the map); its edge from corner c to corner c + 1
    // is its NE, SE, SW, NW edge.
    std::array<uint32_t, 4> cornersOf(uint32_t tile) const {
        std::array<uint32_t, 4> corners{};
        const auto points = grid_.cornerPointsOf(tile);
        for (size_t c = 0; c < 4; ++c) corners[c] = points[c] ? uint32_t(*points[c]) : none;
        return corners;
    }

    uint32_t heightOf(uint32_t tile) const {
        uint32_t height = 0;
        for (uint32_t corner : cornersOf(tile))
            if (corner != none && distance_[corner] != unreached) height = std::max(height, uint32_t(distance_[corner]));
        return height;
    }

    bool serve(uint32_t tile) {
        const std::array<uint32_t, 4> corners = cornersOf(tile);
        for (size_t c = 0; c < 4; ++c) {
            const uint32_t from = corners[c];
            if (from == none || water_[from] || onRiver(from) || fromSource_[from] > sourceReach) continue;
            const size_t mark = laid_.size();
            startWalk();
            if (walkFrom(from, Goal::source)) {
                const size_t up = laid_.size();
                for (const uint32_t to : {corners[(c + 1) % 4], corners[(c + 3) % 4]}) {
                    if (to != none && alongTo(from, to)) return true;
                    takeBack(up);
                }
            }
            takeBack(mark);
            ++failures_;
            if (failures_ > mostFailures_) return false;
        }
        return false;
    }

    // The edge from corner a to corner b of a tile, then on down from b unless it ends there:
    // at the water, or at a river it joins.
    bool alongTo(uint32_t a, uint32_t b) {
        for (size_t k = 0; k < 4; ++k) {
            if (step(a, k) != b) continue;
            if (walkOf_[b] == walk_ || !mayLay(a, k)) return false;
            const bool ends = water_[b] || onRiver(b);
            lay(a, k);
            return ends || walkFrom(b, Goal::water);
        }
        return false;
    }

    const LastMap& map_;
    const std::vector<int32_t>& continentOfTile_;
    const std::vector<bool>& blocked_;
    TileGrid grid_;
    SeededRandom random_;
    uint32_t half_, rows_;
    bool xWrap_;
    std::array<uint8_t, 256> kindOf_{};  // each code's kinds, once rather than per tile
    size_t landTiles_ = 0;
    std::vector<uint8_t> water_, high_, farmland_, geometry_;
    std::vector<Height> distance_, fromSource_;
    std::vector<uint8_t> sides_;  // per tile, the river edges along its sides
    std::vector<uint8_t> ways_;   // per point, the steps along which a river edge leaves it
    // Per point, the last walk that passed it: two bytes, the numbers coming round (startWalk).
    using Walk = uint16_t;
    std::vector<Walk> walkOf_;
    // edgesFrom's, kept between its searches, two bytes a point (a map has fewer points).
    using Point = uint16_t;
    static_assert(lastMapTileLimit - 1 <= std::numeric_limits<Point>::max(), "a point in two bytes");
    std::vector<Point> queue_;
    Walk walk_ = 0;
    std::vector<std::pair<uint32_t, uint8_t>> laid_;  // each edge as laid: its point and step
    size_t edges_ = 0, mostEdges_ = 0;
    // Tiles with rivers on two opposite sides: none for the rivers from sources, a few where
    // a flood plain's river can pass no other way.
    uint32_t pinches_ = 0, mostPinches_ = 0;
    // Walks for flood plains that found no way: a crowded valley could take a walk from each
    // corner of each of its tiles, so the tries end after about one for every 64 land tiles.
    size_t failures_ = 0, mostFailures_ = 0;
};

}  // namespace

AutomaticRivers drawAutomaticRivers(const LastMap& map, bool xWrap, const std::vector<int32_t>& continentOfTile,
                                    uint32_t seed, const std::vector<bool>& blocked) {
    if (map.tileCount() >= size_t(lastMapTileLimit)) return {};  // not a map the last edition takes
    return RiverPlanner(map, xWrap, continentOfTile, seed, blocked).draw();
}
