#pragma once
// The river bytes of a written map (TILE record +4; docs/formats.md, "Rivers") judged with
// geometry of their own: tile (x, y) has its NE edge between itself and (x + 1, y - 1), its
// SE edge between itself and (x + 1, y + 1), and those two edges of every tile are all the
// edges there are, each counted once. Land is every terrain but coast, sea and ocean.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "playable_table.h"
#include "rules_as_measured.h"
#include "written_map.h"

namespace river_bytes {

using written::Map;
using written::Tile;


constexpr uint8_t NE = 0x02, SE = 0x08, SW = 0x20, NW = 0x80;

inline bool isLand(const Tile* t) { return t && measured::isLand(t->terrain); }

struct RiverShape {
    size_t land = 0, edges = 0, pinched = 0;
    size_t longestRun = 0;
    std::vector<std::string> broken;
};

// A point (x + y odd) where four tiles meet, the end of an edge.
using Point = std::pair<int32_t, int32_t>;

inline RiverShape shapeOf(const Map& m) {
    RiverShape s;
    const auto point = [&](int32_t x, int32_t y) { return Point{m.xWrap ? (x % m.width + m.width) % m.width : x, y}; };
    // Per edge, its two points; per point, the edges' other ends by direction (dx, dy).
    std::map<Point, std::map<std::pair<int32_t, int32_t>, Point>> ways;
    for (const Tile& t : m.tiles) {
        s.land += measured::isLand(t.terrain);
        if ((t.river & (NE | SW)) == (NE | SW) || (t.river & (SE | NW)) == (SE | NW)) ++s.pinched;
        const struct {
            uint8_t bit, back;
            int32_t dx, dy;
            Point from, to;
        } edges[] = {{NE, SW, 1, -1, point(t.x, t.y - 1), point(t.x + 1, t.y)},
                     {SE, NW, 1, 1, point(t.x + 1, t.y), point(t.x, t.y + 1)}};
        for (const auto& e : edges) {
            const Tile* other = playable::tileAt(m, t.x + e.dx, t.y + e.dy);
            const bool here = (t.river & e.bit) != 0, there = other && (other->river & e.back);
            if (here != there) s.broken.push_back("an edge held on one of its tiles only");
            if (!here) continue;
            if (!measured::isLand(t.terrain) || !isLand(other)) s.broken.push_back("an edge beside water");
            ++s.edges;
            const int32_t ddx = e.to.first - e.from.first, ddy = e.to.second - e.from.second;
            ways[e.from][{ddx > 1 ? -1 : ddx < -1 ? 1 : ddx, ddy}] = e.to;
            ways[e.to][{ddx > 1 ? 1 : ddx < -1 ? -1 : -ddx, -ddy}] = e.from;
        }
    }
    // The corner bits from the edges alone: at point (x, y) between tiles A above, B below,
    // L left and R right, A's S and B's N corners where a river crosses from west to east
    // ((A's SW or B's NW) and (A's SE or B's NE)), L's E and R's W where one crosses from north
    // to south ((A's SW or A's SE) and (B's NW or B's NE)).
    for (const Tile& t : m.tiles) {
        const auto corners = [&](int32_t x, int32_t y, uint8_t& fromAbove, uint8_t& fromSide) {
            const Tile* a = playable::tileAt(m, x, y - 1);
            const Tile* b = playable::tileAt(m, x, y + 1);
            const bool al = a && (a->river & SW), ar = a && (a->river & SE);
            const bool bl = b && (b->river & NW), br = b && (b->river & NE);
            fromAbove = (al || bl) && (ar || br);
            fromSide = (al || ar) && (bl || br);
        };
        uint8_t expected = 0, across = 0, down = 0;
        corners(t.x, t.y - 1, across, down);  // N corner: t is below
        if (across) expected |= 0x01;
        corners(t.x, t.y + 1, across, down);  // S corner: t is above
        if (across) expected |= 0x10;
        corners(t.x + 1, t.y, across, down);  // E corner: t is left
        if (down) expected |= 0x04;
        corners(t.x - 1, t.y, across, down);  // W corner: t is right
        if (down) expected |= 0x40;
        if ((t.river & 0x55) != expected) s.broken.push_back("corner bits the edges do not give");
    }
    // The longest straight line of edges: an upper bound of the longest run along one path
    // from a source to its mouth, which can only go straight through a point where a line does.
    for (const auto& [p, out] : ways)
        for (const auto& [step, unused] : out) {
            const auto back = ways[p].find({-step.first, -step.second});
            if (back != ways[p].end()) continue;  // not the line's first point
            size_t run = 0;
            Point q = p;
            for (auto it = ways[q].find(step); it != ways[q].end(); it = ways[q].find(step)) {
                ++run;
                q = it->second;
                if (run > 4 * m.tiles.size()) break;
            }
            s.longestRun = std::max(s.longestRun, run);
        }
    // Every river system reaches water: some point of it touches a tile that is not land.
    std::set<Point> seen;
    const auto touchesWater = [&](const Point& p) {
        for (const auto& [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
            const Tile* t = playable::tileAt(m, p.first + dx, p.second + dy);
            if (t && !measured::isLand(t->terrain)) return true;
        }
        return false;
    };
    for (const auto& [start, unused] : ways) {
        if (!seen.insert(start).second) continue;
        std::vector<Point> stack{start};
        bool water = false;
        while (!stack.empty()) {
            const Point p = stack.back();
            stack.pop_back();
            water = water || touchesWater(p);
            for (const auto& [step, q] : ways[p])
                if (seen.insert(q).second) stack.push_back(q);
        }
        if (!water) s.broken.push_back("a river system that reaches no water");
    }
    return s;
}

}  // namespace river_bytes
