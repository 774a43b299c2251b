// The rivers the writer draws by default, judged on every map of the playable-map table from
// the written river bytes alone (TILE record +4; docs/formats.md, "Rivers"), with geometry of
// its own: tile (x, y) has its NE edge between itself and (x + 1, y - 1), its SE edge between
// itself and (x + 1, y + 1), and those two edges of every tile are all the edges there are,
// each counted once. Land is every terrain but coast, sea and ocean.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include "playable_table.h"
#include "rules_as_measured.h"
#include "written_map.h"

namespace {

using written::Map;
using written::Tile;

constexpr uint8_t NE = 0x02, SE = 0x08, SW = 0x20, NW = 0x80;

bool isLand(const Tile* t) { return t && measured::isLand(t->terrain); }

struct RiverShape {
    size_t land = 0, edges = 0, pinched = 0;
    size_t longestRun = 0;
    std::vector<std::string> broken;
};

// A point (x + y odd) where four tiles meet, the end of an edge.
using Point = std::pair<int32_t, int32_t>;

RiverShape shapeOf(const Map& m) {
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

class PlayableRivers : public ::testing::TestWithParam<playable::Shape> {};

TEST_P(PlayableRivers, WindLikeRiversAndReachTheWater) {
    const Map m = playable::writtenMap(GetParam().paint());
    ASSERT_FALSE(m.tiles.empty());
    const RiverShape s = shapeOf(m);
    EXPECT_TRUE(s.broken.empty()) << s.broken.front();
    // Hills, mountains or a volcano with no water within two tiles (king moves): room for a
    // river of a few edges from beside them to the sea.
    bool canRise = false;
    for (const Tile& t : m.tiles) {
        const int terrain = t.terrain >> 4;
        if (terrain != 5 && terrain != 6 && terrain != 10) continue;
        bool dry = true;
        for (int32_t dy = -4; dy <= 4 && dry; ++dy)
            for (int32_t dx = -4; dx <= 4 && dry; ++dx) {
                if ((dx + dy) % 2 != 0 || std::abs(dx + dy) > 4 || std::abs(dy - dx) > 4) continue;
                const Tile* n = playable::tileAt(m, t.x + dx, t.y + dy);
                dry = !n || measured::isLand(n->terrain);
            }
        canRise = canRise || dry;
    }
    if (canRise) {
        EXPECT_GT(s.edges, 0u) << "rivers by default";
    }
    EXPECT_LE(s.longestRun, 10u);
    EXPECT_LE(s.pinched * 100, s.land) << s.pinched << " of " << s.land << " land tiles between rivers";
    EXPECT_LE(s.edges * 100, s.land * 15) << s.edges << " edges on " << s.land << " land tiles";
}

INSTANTIATE_TEST_SUITE_P(, PlayableRivers, ::testing::ValuesIn(playable::shapes), playable::nameOf);

// A straight ditch, a pinched tile and a river that ends on dry land are each seen: the
// measures above judge these bytes as the figures count them.
TEST(RiverMeasures, SeeWhatTheyCount) {
    Map m;
    m.width = 40;
    m.height = 40;
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = y % 2; x < 40; x += 2)
            m.tiles.push_back({x, y, 0, -1, -1, 0, uint8_t(y < 38 ? 0x22 : 0xD0), 0});  // grassland, ocean below
    const auto mark = [&](int32_t x, int32_t y, uint8_t bit, int32_t dx, int32_t dy, uint8_t back) {
        const_cast<Tile&>(m.at(x, y)).river |= bit;
        const_cast<Tile&>(m.at(x + dx, y + dy)).river |= back;
    };
    // Twelve SE edges in a line, tiles (14, 2), (13, 3) ... (3, 13), far from the sea, without
    // corner bits.
    for (int32_t k = 0; k < 12; ++k) mark(14 - k, 2 + k, SE, 1, 1, NW);
    RiverShape s = shapeOf(m);
    EXPECT_EQ(s.longestRun, 12u);
    EXPECT_EQ(s.edges, 12u);
    EXPECT_EQ(s.pinched, 0u);
    const auto says = [&](const std::string& what) { return std::find(s.broken.begin(), s.broken.end(), what) != s.broken.end(); };
    EXPECT_TRUE(says("a river system that reaches no water"));
    EXPECT_TRUE(says("corner bits the edges do not give"));
    EXPECT_FALSE(says("an edge held on one of its tiles only"));
    // A tile with rivers on its NE and SW sides is pinched.
    Map p = m;
    for (Tile& t : p.tiles) t.river = 0;
    m = p;
    mark(20, 10, NE, 1, -1, SW);
    mark(20, 10, SW, -1, 1, NE);
    s = shapeOf(m);
    EXPECT_EQ(s.pinched, 1u);
    EXPECT_EQ(s.edges, 2u);
}

}  // namespace
