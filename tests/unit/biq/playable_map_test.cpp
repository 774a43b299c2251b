// Playable maps as the writer makes them by default, from painted maps of several shapes and
// sizes: every rule a written map must keep (resources only where the default rules allow
// them, exact WMAP counts, the start bit on exactly the SLOC tiles, huts on land without a
// resource and spaced, river bytes by their rules), and how the placement came out (fair
// starts on a map with room, far enough apart, resources in the generator's proportions).
// Read back from the bytes at the offsets docs/formats.md gives, and judged with the tables
// as measured, not the writer's.
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include "playable_table.h"
#include "river_bytes.h"
#include "rules_as_measured.h"
#include "written_map.h"

namespace {

using written::Map;
using written::Tile;

using playable::radiusSteps;
using playable::startsOf;
using playable::tileAt;
using playable::writtenMap;

struct Radius {
    int score = 0, land = 0;
};
Radius radiusOf(const Map& m, const Tile& centre) {
    Radius r;
    for (auto [dx, dy] : radiusSteps()) {
        const Tile* t = tileAt(m, centre.x + dx, centre.y + dy);
        if (!t) continue;
        r.score += measured::terrainYieldSum[size_t(t->terrain >> 4)];
        if (t->resource >= 0) r.score += measured::resourceYieldSum(t->resource);
        r.land += measured::isLand(t->terrain);
    }
    return r;
}

// The rules every written map keeps.
void expectTheRules(const Map& m) {
    std::array<int32_t, 26> counts{};
    std::set<std::pair<int32_t, int32_t>> startBits, slocs;
    std::vector<const Tile*> huts;
    for (const Tile& t : m.tiles) {
        if (t.resource != -1) {
            ASSERT_GE(t.resource, 0);
            ASSERT_LT(t.resource, 26);
            ++counts[size_t(t.resource)];
            EXPECT_TRUE(measured::allowed(t.resource, t.terrain))
                << measured::resources[size_t(t.resource)].name << " at (" << t.x << ", " << t.y << ") on terrain 0x"
                << std::hex << int(t.terrain);
        }
        if (t.bonuses & 0x08) startBits.insert({t.x, t.y});
        EXPECT_EQ(t.bonuses & ~0x09u, 0u) << "no bits but the start and bonus grassland";
        if (t.bonuses & 0x01) {
            EXPECT_EQ(t.terrain, 0x22) << "bonus grassland on plain grassland only";
            EXPECT_TRUE(t.resource == -1 && t.overlays == 0 && !(t.bonuses & 0x08))
                << "bonus grassland alone on its tile at (" << t.x << ", " << t.y << ")";
        }
        if (t.overlays & 0x20) huts.push_back(&t);
        EXPECT_EQ(t.overlays & ~0x20u, 0u) << "no camps or improvements";
        EXPECT_EQ(t.tribe, -1);
    }
    // Rivers by default: each edge on both its tiles, between land tiles, the corners by the
    // point rule.
    const std::vector<std::string> rivers = river_bytes::shapeOf(m).broken;
    EXPECT_TRUE(rivers.empty()) << rivers.front();
    EXPECT_EQ(counts, m.counts) << "WMAP counts each resource's tiles";
    int32_t lastIndex = -1;
    for (const auto& s : m.slocs) {
        EXPECT_EQ(s.length, 16);
        EXPECT_EQ(s.ownerType, 0);
        EXPECT_EQ(s.owner, 0);
        const int32_t index = s.y * (m.width / 2) + s.x / 2;
        EXPECT_GT(index, lastIndex) << "sorted by tile index, no tile twice";
        lastIndex = index;
        slocs.insert({s.x, s.y});
        const Tile& t = m.at(s.x, s.y);
        EXPECT_TRUE(measured::cityMayStand(t.terrain)) << "start at (" << s.x << ", " << s.y << ")";
        EXPECT_EQ(t.resource, -1) << "no resource on a start tile";
    }
    EXPECT_EQ(startBits, slocs) << "the start bit on exactly the SLOC tiles";
    for (int32_t slot : m.startSlots) EXPECT_EQ(slot, -1);
    for (const Tile* h : huts) {
        EXPECT_TRUE(measured::isLand(h->terrain));
        EXPECT_EQ(h->resource, -1) << "hut at (" << h->x << ", " << h->y << ")";
        for (const Tile* other : huts) {
            if (other == h) continue;
            EXPECT_GE(m.apart(*h, *other, true), 4);
        }
        for (const Tile* s : startsOf(m)) EXPECT_GE(m.apart(*h, *s, true), 2);
    }
    EXPECT_EQ(m.fileSize, 8725 + 49 * m.tiles.size() + 12 * m.continents + 20 * m.slocs.size());
}

struct Outcome {
    int weakest = 0, strongest = 0, closest = -1;
};
Outcome outcomeOf(const Map& m) {
    Outcome o;
    const auto starts = startsOf(m);
    for (size_t a = 0; a < starts.size(); ++a) {
        const int score = radiusOf(m, *starts[a]).score;
        o.weakest = a == 0 ? score : std::min(o.weakest, score);
        o.strongest = std::max(o.strongest, score);
        for (size_t b = a + 1; b < starts.size(); ++b) {
            const int d = m.apart(*starts[a], *starts[b], false);
            o.closest = o.closest < 0 ? d : std::min(o.closest, d);
        }
    }
    return o;
}

// The generator's proportions: on each terrain of at least 200 tiles, and over the whole map,
// within half to twice the share of tiles holding a resource on the reference map.
void expectTheGeneratorsDensities(const Map& m) {
    std::array<int, 14> tiles{}, holding{};
    for (const Tile& t : m.tiles) {
        const int terrain = t.terrain >> 4;
        ++tiles[size_t(terrain)];
        holding[size_t(terrain)] += t.resource >= 0;
    }
    double expected = 0;
    int total = 0;
    for (size_t t = 0; t < 14; ++t) {
        const auto share = measured::referenceShare[t];
        const double reference = double(share.resources) / share.tiles;
        expected += reference * tiles[t];
        total += holding[t];
        if (tiles[t] < 200) continue;
        const double ours = double(holding[t]) / tiles[t];
        EXPECT_GE(ours, reference / 2) << measured::terrainNames[t] << ": " << holding[t] << " of " << tiles[t];
        EXPECT_LE(ours, reference * 2) << measured::terrainNames[t] << ": " << holding[t] << " of " << tiles[t];
    }
    EXPECT_GE(total, expected / 2);
    EXPECT_LE(total, expected * 2);
}

// Strategic resources spread, horses and iron by their ratio, every strategic resource whose
// terrain the map has present, luxuries in clusters.
void expectTheKinds(const Map& m, bool spread) {
    std::map<int, std::vector<const Tile*>> byKind;
    for (const Tile& t : m.tiles)
        if (t.resource >= 0) byKind[t.resource].push_back(&t);
    const double civs = double(m.slocs.size());
    for (int r : {0, 1}) {
        const double n = double(byKind[r].size()), perRatio = 1.6 * civs;
        EXPECT_GE(n, 0.5 * perRatio) << measured::resources[size_t(r)].name;
        EXPECT_LE(n, 1.5 * perRatio) << measured::resources[size_t(r)].name;
    }
    for (int r = 0; r < 8; ++r) {
        bool terrainThere = false;
        for (const Tile& t : m.tiles) terrainThere = terrainThere || measured::allowed(r, t.terrain);
        if (terrainThere) {
            EXPECT_FALSE(byKind[r].empty()) << measured::resources[size_t(r)].name;
        }
        if (!spread) continue;
        for (const Tile* a : byKind[r]) {
            for (const Tile* b : byKind[r]) {
                if (a == b) continue;
                EXPECT_GE(m.apart(*a, *b, true), 4) << measured::resources[size_t(r)].name;
            }
        }
    }
    int luxuries = 0, clustered = 0;
    for (int r = 8; r < 16; ++r)
        for (const Tile* a : byKind[r]) {
            ++luxuries;
            bool beside = false;
            for (const Tile* b : byKind[r]) beside = beside || (a != b && m.apart(*a, *b, true) == 1);
            clustered += beside;
        }
    EXPECT_GT(luxuries, 0);
    EXPECT_GE(clustered * 2, luxuries) << clustered << " of " << luxuries << " luxuries have their kind beside them";
}

using playable::Shape;

class PlayableShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(PlayableShapes, KeepTheRulesAndAreFair) {
    const Shape& shape = GetParam();
    const Map m = writtenMap(shape.paint());
    ASSERT_FALSE(m.tiles.empty());
    expectTheRules(m);
    if (shape.starved) {
        // No room promised: the rules hold, but the counts and fairness of a map with room are
        // not owed.
        return;
    }
    EXPECT_EQ(m.slocs.size(), shape.starts);
    const Outcome o = outcomeOf(m);
    // Fairness is judged by the start score as README writes it (food first, fresh water and
    // coast counted), in playable_starts_test.cpp: that test replaces the 85 % of the plain
    // sum of food, shields and commerce that was checked here, which ranked a forest above
    // grassland.
    EXPECT_GE(o.closest, m.distance);
    expectTheGeneratorsDensities(m);
    expectTheKinds(m, true);
    int huts = 0;
    for (const Tile& t : m.tiles) huts += (t.overlays & 0x20) != 0;
    EXPECT_GT(huts, 0);
}

INSTANTIATE_TEST_SUITE_P(, PlayableShapes, ::testing::ValuesIn(playable::shapes), playable::nameOf);

}  // namespace
