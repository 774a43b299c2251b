#include "features/automatic_rivers.h"
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <limits>
#include <optional>
#include "features/default_rules.h"
#include "features/map_features.h"
#include "features/seeded_random.h"
#include "map/terrain.h"
#include "map/tile_grid.h"

namespace {

constexpr uint32_t none = std::numeric_limits<uint32_t>::max();
constexpr uint32_t shortestRiver = 4;   // edges from a source to the nearest water
constexpr int32_t riverSpacing = 3;     // a new source lies at least this many steps from every river
constexpr size_t landTilesPerEdge = 10;
constexpr uint32_t drawings = 4;        // at most, while flood plains are left without a river
constexpr uint32_t sourceReach = 40;    // how far from a flood plain the source of its river may lie

// The steps between points, the diagonal ones (NE, SE, SW, NW as for tiles).
constexpr std::array<TileStep, 4> pointSteps{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

// The points of the map are TileGrid's, numbered as the tiles are, so per-point vectors have
// the map's tile count. A river is a path of points joined by edges between land tiles: it leaves its source, runs
// through dry points, and ends at the first point that touches water (its mouth) or at a
// point of a river it joins. No river runs on from a river it meets, so every river system
// reaches the water only at the mouth of its first river.
class RiverPlanner {
public:
    RiverPlanner(const LastMap& map, bool xWrap, uint32_t seed)
        : map_(map), tiles_(map.width, map.height, xWrap), random_(SeededRandom::forRivers(seed)) {
        const size_t points = tiles_.pointCount();
        water_.assign(points, false);
        high_.assign(points, false);
        onRiver_.assign(points, false);
        riverEdgesAt_.assign(points, 0);
        edgeBits_.assign(points, 0);
        cameFrom_.assign(points, none);
        stepsTo_.assign(points, 0);
        for (size_t p = 0; p < points; ++p) {
            forEachTileOf(p, [&](size_t tile) {
                if (!isLand(tile)) water_[p] = true;
                const std::optional<Terrain> terrain = terrainOf(map.codes[tile]);
                if (terrain == Terrain::hills || terrain == Terrain::mountains || terrain == Terrain::volcano) high_[p] = true;
            });
        }
        for (size_t p = 0; p < points; ++p) high_[p] = high_[p] && !water_[p];
        measureDistances();
        measureDistancesFromSources();
    }

    AutomaticRivers draw() {
        AutomaticRivers out;
        // Flood plains farthest from the water first: a river laid for one on its way down
        // passes those below it.
        std::vector<std::pair<uint32_t, size_t>> floodPlains;
        for (size_t tile = 0; tile < map_.tileCount(); ++tile)
            if (terrainOf(map_.codes[tile]) == Terrain::floodPlain) floodPlains.push_back({heightOf(tile), tile});
        std::stable_sort(floodPlains.begin(), floodPlains.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& floodPlain : floodPlains)
            if (!riverBeside(floodPlain.second) && serve(floodPlain.second)) ++out.rivers;
        std::vector<size_t> sources;
        for (size_t p = 0; p < water_.size(); ++p)
            if (high_[p] && distance_[p] != none && distance_[p] >= shortestRiver) sources.push_back(p);
        for (size_t k = sources.size(); k > 1; --k) std::swap(sources[k - 1], sources[random_.remainderBelow(k)]);
        size_t land = 0;
        for (size_t tile = 0; tile < map_.tileCount(); ++tile) land += isLand(tile);
        for (size_t source : sources) {
            if (edges_ >= land / landTilesPerEdge) break;
            if (nearARiver(source)) continue;
            lay(downhillFrom(source));
            ++out.rivers;
        }
        for (size_t tile = 0; tile < map_.tileCount(); ++tile)
            out.floodPlainsWithoutRiver += terrainOf(map_.codes[tile]) == Terrain::floodPlain && !riverBeside(tile);
        out.edgeBits = std::move(edgeBits_);
        return out;
    }

private:
    bool isLand(size_t tile) const { return isLandBase(baseTerrainOf(map_.codes[tile])); }
    // The tiles above, below, left and right of a point that are on the map.
    template <typename Visit>
    void forEachTileOf(size_t p, Visit visit) const {
        for (const std::optional<size_t>& t : tiles_.tilesAroundPoint(tiles_.pointXOf(p), tiles_.pointYOf(p)))
            if (t) visit(*t);
    }

    // The edge from point p one step s away, between the tiles (x, y + dy) and (x + dx, y);
    // none unless both are land. The first holds it as its step (dx, -dy).
    struct Edge {
        size_t from;
        size_t to;
        size_t tile;   // the tile (x, y + dy) that holds it
        size_t other;  // the tile (x + dx, y) across it
        uint8_t bit;
    };
    std::optional<Edge> edge(size_t p, TileStep s) const {
        const int32_t x = tiles_.pointXOf(p), y = tiles_.pointYOf(p);
        const std::optional<size_t> to = tiles_.pointAt(x + s.dx, y + s.dy);
        const std::optional<size_t> first = tiles_.at(x, y + s.dy), second = tiles_.at(x + s.dx, y);
        if (!to || !first || !second || !isLand(*first) || !isLand(*second)) return std::nullopt;
        const uint8_t bit = s.dx > 0 ? (s.dy > 0 ? riverEdgeNE : riverEdgeSE) : (s.dy > 0 ? riverEdgeNW : riverEdgeSW);
        return Edge{p, *to, *first, *second, bit};
    }
    std::optional<Edge> edgeBetween(size_t from, size_t to) const {
        for (const TileStep& s : pointSteps) {
            const std::optional<Edge> e = edge(from, s);
            if (e && e->to == to) return e;
        }
        return std::nullopt;
    }

    // Fewest edges to a point that touches water, through points that do not.
    void measureDistances() { distance_ = edgesFrom(water_); }

    // Fewest edges over dry points to a source point, whatever rivers lie between: where
    // it passes the reach, a search for a source is not started.
    void measureDistancesFromSources() { fromSource_ = edgesFrom(high_); }

    // Breadth first from the marked points, over points that do not touch water: the fewest
    // edges from the nearest marked point, none where none can be reached.
    std::vector<uint32_t> edgesFrom(const std::vector<bool>& marked) const {
        std::vector<uint32_t> steps(water_.size(), none);
        std::deque<size_t> queue;
        for (size_t p = 0; p < marked.size(); ++p) {
            if (!marked[p]) continue;
            steps[p] = 0;
            queue.push_back(p);
        }
        while (!queue.empty()) {
            const size_t p = queue.front();
            queue.pop_front();
            for (const TileStep& s : pointSteps) {
                const std::optional<Edge> e = edge(p, s);
                if (!e || water_[e->to] || steps[e->to] != none) continue;
                steps[e->to] = steps[p] + 1;
                queue.push_back(e->to);
            }
        }
        return steps;
    }

    struct Path {
        std::vector<size_t> points;
        std::vector<Edge> edges;
    };

    // From p down to the first point that touches water or lies on a river (p itself,
    // perhaps), by steps that lower the distance, each chosen by the seed among those to a
    // point with the most flood plains around it that have no river yet: a river keeps to
    // the valley it finds.
    Path downhillFrom(size_t p) {
        Path path{{p}, {}};
        while (distance_[p] > 0 && !onRiver_[p]) {
            std::array<Edge, 4> lower{};
            size_t n = 0;
            int best = -1;
            for (const TileStep& s : pointSteps) {
                const std::optional<Edge> e = edge(p, s);
                if (!e || distance_[e->to] + 1 != distance_[p]) continue;
                const int score = floodPlainsServedBy(*e);
                if (score > best) n = 0;
                best = std::max(best, score);
                if (score == best) lower[n++] = *e;
            }
            if (n == 0) break;  // not reached: the search came to p from a nearer point
            const Edge e = lower[random_.remainderBelow(n)];
            path.edges.push_back(e);
            p = e.to;
            path.points.push_back(p);
        }
        return path;
    }

    // The flood plains without a river that a step of a river would give one: the two tiles
    // along the edge, and those around the point it leads to, when the river goes on from
    // there (a dry point) or joins a river there (which then passes through it).
    int floodPlainsServedBy(const Edge& e) const {
        std::array<size_t, 6> tiles{e.tile, e.other};
        size_t n = 2;
        if (!water_[e.to] || riverEdgesAt_[e.to] > 0)
            forEachTileOf(e.to, [&](size_t t) {
                if (t != e.tile && t != e.other) tiles[n++] = t;
            });
        int count = 0;
        for (size_t k = 0; k < n; ++k)
            count += terrainOf(map_.codes[tiles[k]]) == Terrain::floodPlain && !riverBeside(tiles[k]);
        return count;
    }

    void lay(const Path& path) {
        for (size_t p : path.points) onRiver_[p] = true;
        for (const Edge& e : path.edges) {
            edgeBits_[e.tile] = uint8_t(edgeBits_[e.tile] | e.bit);
            ++riverEdgesAt_[e.from];
            ++riverEdgesAt_[e.to];
            onRiver_[e.to] = true;
        }
        edges_ += path.edges.size();
    }

    bool nearARiver(size_t p) const {
        const int32_t x = tiles_.pointXOf(p), y = tiles_.pointYOf(p);
        for (int32_t dy = -2 * riverSpacing; dy <= 2 * riverSpacing; ++dy)
            for (int32_t dx = -2 * riverSpacing; dx <= 2 * riverSpacing; ++dx) {
                if (std::abs(dx) + std::abs(dy) >= 2 * riverSpacing || ((dx + dy) & 1)) continue;
                const std::optional<size_t> q = tiles_.pointAt(x + dx, y + dy);
                if (q && onRiver_[*q]) return true;
            }
        return false;
    }

    // A tile's corners N, E, S, W; the edge from corner k to corner k + 1 is its NE, SE, SW, NW.
    std::array<std::optional<size_t>, 4> cornersOf(size_t tile) const { return tiles_.cornerPointsOf(tile); }

    // The largest distance of a tile's corners from the water (0 for one that reaches none).
    uint32_t heightOf(size_t tile) const {
        uint32_t height = 0;
        for (const std::optional<size_t>& corner : cornersOf(tile))
            if (corner && distance_[*corner] != none) height = std::max(height, distance_[*corner]);
        return height;
    }

    // Whether a river runs along one of the tile's edges or on through one of its corners:
    // then its river byte holds an edge or a corner bit.
    bool riverBeside(size_t tile) const {
        for (const std::optional<size_t>& corner : cornersOf(tile))
            if (corner && riverEdgesAt_[*corner] >= 2) return true;
        const int32_t x = tiles_.xOf(tile), y = tiles_.yOf(tile);
        for (const TileStep& s : pointSteps) {  // its four edges, each marked on one of its two tiles
            const std::optional<size_t> other = tiles_.at(x + s.dx, y + s.dy);
            if (!other) continue;
            const uint8_t mine = s.dx > 0 ? (s.dy < 0 ? riverEdgeNE : riverEdgeSE) : (s.dy > 0 ? riverEdgeSW : riverEdgeNW);
            const uint8_t theirs = s.dx > 0 ? (s.dy < 0 ? riverEdgeSW : riverEdgeNW) : (s.dy > 0 ? riverEdgeNE : riverEdgeSE);
            if ((edgeBits_[tile] & mine) || (edgeBits_[*other] & theirs)) return true;
        }
        return false;
    }

    // A river along one edge of a flood plain: from the nearest source to one of its
    // corners, along an edge of the tile, and downhill from the other corner of the edge.
    // The part above the edge meets no river (it would split it) and not the part below.
    // The corners are tried together first (the nearest source to any of them), then each.
    bool serve(size_t tile) {
        const std::array<std::optional<size_t>, 4> corners = cornersOf(tile);
        if (serveFrom(corners, fromNearestSource({corners[0], corners[1], corners[2], corners[3]}))) return true;
        for (const std::optional<size_t>& corner : corners)
            if (corner && serveFrom(corners, fromNearestSource({corner}))) return true;
        return false;
    }

    bool serveFrom(const std::array<std::optional<size_t>, 4>& corners, Path above) {
        if (above.points.empty()) return false;
        const size_t a = above.points.back();
        const std::array<TileStep, 4> along{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};  // corner k to k + 1
        for (size_t k = 0; k < 4; ++k) {
            if (corners[k] != a) continue;
            for (const TileStep s : {along[k], TileStep{-along[(k + 3) % 4].dx, -along[(k + 3) % 4].dy}}) {
                const std::optional<Edge> e = edge(a, s);
                if (!e || distance_[e->to] == none) continue;
                Path below = downhillFrom(e->to);
                if (!apart(above, below)) continue;
                above.edges.push_back(*e);
                lay(above);
                lay(below);
                return true;
            }
        }
        // Else on down from the corner, which the river then passes through.
        if (above.edges.empty()) return false;
        Path below = downhillFrom(a);
        below.points.erase(below.points.begin());
        if (below.edges.empty() || !apart(above, below)) return false;
        lay(above);
        lay(below);
        return true;
    }

    // The shortest path from a source to one of the ends, over dry points off every river
    // and within sourceReach steps of them; empty when there is none. The search spreads
    // from the ends, so it stops at the first source it meets.
    Path fromNearestSource(std::initializer_list<std::optional<size_t>> ends) {
        std::vector<size_t> visited;
        std::deque<size_t> queue;
        auto visit = [&](size_t p, size_t from, uint32_t steps) {
            cameFrom_[p] = uint32_t(from);
            stepsTo_[p] = steps;
            visited.push_back(p);
            queue.push_back(p);
        };
        for (const std::optional<size_t>& end : ends)
            if (end && !water_[*end] && !onRiver_[*end] && fromSource_[*end] <= sourceReach && cameFrom_[*end] == none)
                visit(*end, *end, 0);
        std::optional<size_t> source;
        while (!queue.empty()) {
            const size_t p = queue.front();
            queue.pop_front();
            if (high_[p]) {
                source = p;
                break;
            }
            if (stepsTo_[p] >= sourceReach) continue;
            for (const TileStep& s : pointSteps) {
                const std::optional<Edge> e = edge(p, s);
                if (e && !water_[e->to] && !onRiver_[e->to] && cameFrom_[e->to] == none) visit(e->to, p, stepsTo_[p] + 1);
            }
        }
        Path path;
        if (source) {
            for (size_t p = *source;; p = cameFrom_[p]) {
                path.points.push_back(p);
                if (cameFrom_[p] == p) break;
            }
            for (size_t k = 0; k + 1 < path.points.size(); ++k)
                path.edges.push_back(*edgeBetween(path.points[k], path.points[k + 1]));
        }
        for (size_t p : visited) cameFrom_[p] = none;
        return path;
    }

    static bool apart(const Path& a, const Path& b) {
        for (size_t p : a.points)
            if (std::find(b.points.begin(), b.points.end(), p) != b.points.end()) return false;
        return true;
    }

    const LastMap& map_;
    TileGrid tiles_;
    SeededRandom random_;
    std::vector<bool> water_, high_, onRiver_;
    std::vector<uint32_t> distance_, fromSource_;
    std::vector<uint32_t> cameFrom_, stepsTo_;  // the search for a source, reset after each
    std::vector<uint8_t> riverEdgesAt_;         // per point, the river edges that meet there
    std::vector<uint8_t> edgeBits_;
    size_t edges_ = 0;
};

}  // namespace

// Which rivers can reach which flood plains depends on the rivers laid before; where some
// flood plain is left without one, a few more drawings with seeds of their own are tried and
// the first with the fewest such tiles kept.
AutomaticRivers drawAutomaticRivers(const LastMap& map, bool xWrap, uint32_t seed) {
    AutomaticRivers best = RiverPlanner(map, xWrap, seed).draw();
    for (uint32_t attempt = 1; attempt < drawings && best.floodPlainsWithoutRiver > 0; ++attempt) {
        AutomaticRivers other = RiverPlanner(map, xWrap, seed + attempt * 0x9E3779B9u).draw();
        if (other.floodPlainsWithoutRiver < best.floodPlainsWithoutRiver) best = std::move(other);
    }
    return best;
}
