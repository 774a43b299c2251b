// The rivers the writer draws by default, judged on every map of the playable-map table from
// the written river bytes alone (river_bytes.h): the shape limits of a river that looks like
// one, and every river reaching the water.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include "playable_table.h"
#include "river_bytes.h"

namespace {

using river_bytes::RiverShape;
using river_bytes::shapeOf;
using written::Map;
using written::Tile;
constexpr uint8_t SE = river_bytes::SE, NE = river_bytes::NE, SW = river_bytes::SW, NW = river_bytes::NW;

class PlayableRivers : public ::testing::TestWithParam<playable::Shape> {};

TEST_P(PlayableRivers, WindLikeRiversAndReachTheWater) {
    const Map m = playable::writtenMap(GetParam().paint());
    ASSERT_FALSE(m.tiles.empty());
    const RiverShape s = shapeOf(m);
    EXPECT_TRUE(s.broken.empty()) << s.broken.front();
    // Each landmass (land joined through its 8 neighbours) that can carry a river, one with
    // hills, mountains or a volcano with no water within two tiles (king moves), has a river
    // by land where a city may stand, where starts that look for rivers find one.
    std::map<std::pair<int32_t, int32_t>, int> landmass;
    std::vector<bool> canCarry, cityLandOnRiver;
    std::vector<int> riverTilesOn;
    for (const Tile& t : m.tiles) {
        if (!measured::isLand(t.terrain) || landmass.count({t.x, t.y})) continue;
        const int id = int(canCarry.size());
        canCarry.push_back(false);
        cityLandOnRiver.push_back(false);
        riverTilesOn.push_back(0);
        std::vector<const Tile*> stack{&t};
        landmass[{t.x, t.y}] = id;
        while (!stack.empty()) {
            const Tile* u = stack.back();
            stack.pop_back();
            const int terrain = u->terrain >> 4;
            riverTilesOn[size_t(id)] += u->river != 0;
            if (u->river && measured::cityMayStand(u->terrain)) cityLandOnRiver[size_t(id)] = true;
            bool dry = terrain == 5 || terrain == 6 || terrain == 10;
            for (int32_t dy = -4; dy <= 4; ++dy)
                for (int32_t dx = -4; dx <= 4; ++dx) {
                    if ((dx + dy) % 2 != 0 || std::abs(dx + dy) > 4 || std::abs(dy - dx) > 4) continue;
                    const Tile* n = playable::tileAt(m, u->x + dx, u->y + dy);
                    if (n && !measured::isLand(n->terrain)) dry = false;
                    const bool neighbour = std::abs(dx + dy) <= 2 && std::abs(dy - dx) <= 2 && (dx || dy);
                    if (neighbour && n && measured::isLand(n->terrain) && !landmass.count({n->x, n->y})) {
                        landmass[{n->x, n->y}] = id;
                        stack.push_back(n);
                    }
                }
            if (dry) canCarry[size_t(id)] = true;
        }
    }
    for (size_t id = 0; id < canCarry.size(); ++id)
        EXPECT_TRUE(!canCarry[id] || cityLandOnRiver[id]) << "landmass " << id << " of " << canCarry.size() << ": " << riverTilesOn[id] << " river tiles";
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
