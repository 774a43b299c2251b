// Capitals that grow, on every map of the playable table as the writer makes it by default:
// a food surplus at size 3 wherever the landmass has such a place, radius food within 0.7 of
// the strongest's, few starts on forest, none at the poles of a tall map or beside a
// volcano, fair by the start score as README writes it (its formula read from README
// itself), never three of one bonus kind in a radius, and with rivers drawn, at least half
// of the starts that could be on a river on one. Everything is read back from the written
// bytes and computed here, apart from the placement code.
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include "playable_table.h"
#include "readme_start_score.h"
#include "rules_as_measured.h"
#include "written_map.h"

namespace {

using written::Map;
using written::Tile;
using namespace readme_score;

// Each map written once by default (and once with rivers drawn), for all the tests below.
const Map& writtenOnce(const playable::Shape& shape, bool rivers) {
    static std::map<std::pair<std::string, bool>, Map> maps;
    const auto key = std::pair{std::string(shape.name), rivers};
    auto at = maps.find(key);
    if (at == maps.end()) {
        LastEditionOptions options;
        if (rivers) options.features.rivers = FeatureSource::automatic;
        at = maps.emplace(key, playable::writtenMap(shape.paint(), options)).first;
    }
    return at->second;
}

TEST(PlayableStartsTable, TheReadmeWritesTheScoreFoodFirst) {
    const ScoreFormula f = readmeFormula();
    ASSERT_EQ(f.weight.size(), 5u) << "food, shields, commerce, fresh water, coast";
    EXPECT_GT(f.of("food"), f.of("shields"));
    EXPECT_GT(f.of("food"), f.of("commerce"));
    EXPECT_GT(f.of("fresh water"), f.of("coast"));
    EXPECT_GT(f.of("coast"), 0);
}

using playable::Shape;
class PlayableStarts : public ::testing::TestWithParam<Shape> {};

TEST_P(PlayableStarts, CapitalsThatGrow) {
    const Shape& shape = GetParam();
    const Map& m = writtenOnce(shape, false);
    ASSERT_FALSE(m.tiles.empty());
    const Groups g = groupsOf(m);
    // Per landmass: whether some tile where a city may stand grows at size 3, and whether it
    // has city land away from the poles' rows.
    std::map<int, bool> grows, awayFromPoles;
    const auto atPole = [&](const Tile& t) { return m.height > 40 && (t.y <= 3 || t.y >= m.height - 4); };
    for (const Tile& t : m.tiles) {
        if (!measured::cityMayStand(t.terrain)) continue;
        const int landmass = g.of[indexOf(m, t)];
        grows[landmass] = grows[landmass] || termsOf(m, g, t).surplus > 0;
        awayFromPoles[landmass] = awayFromPoles[landmass] || !atPole(t);
    }
    int leastFood = INT32_MAX, mostFood = 0;
    for (const Tile* s : playable::startsOf(m)) {
        const Terms t = termsOf(m, g, *s);
        const int landmass = g.of[indexOf(m, *s)];
        const std::string at = "start at (" + std::to_string(s->x) + ", " + std::to_string(s->y) + ")";
        if (grows[landmass]) {
            EXPECT_GT(t.surplus, 0) << at << ": its landmass has a place that grows";
        }
        if (awayFromPoles[landmass]) {
            EXPECT_FALSE(atPole(*s)) << at << " of " << m.height << " rows";
        }
        EXPECT_FALSE(t.volcano) << at << ": a volcano in its radius";
        for (const auto& [kind, count] : t.bonusKinds)
            EXPECT_LE(count, 2) << at << ": " << count << " " << measured::resources[size_t(kind)].name;
        leastFood = std::min(leastFood, t.food);
        mostFood = std::max(mostFood, t.food);
    }
    if (shape.starved) return;  // no room promised: the shares of a map with room are not owed
    EXPECT_GE(leastFood * 10, mostFood * 7) << "radius food " << leastFood << " to " << mostFood;
}

// The fairness of the start score, as README writes it, replaces the playable-map test's
// 85 % of the old sum of food, shields and commerce.
TEST_P(PlayableStarts, FairByTheStartScoreOfTheReadme) {
    const Shape& shape = GetParam();
    if (shape.starved) GTEST_SKIP() << "no room promised";
    const ScoreFormula f = readmeFormula();
    ASSERT_EQ(f.weight.size(), 5u);
    for (bool rivers : {false, true}) {
        const Map& m = writtenOnce(shape, rivers);
        const Groups g = groupsOf(m);
        int weakest = INT32_MAX, strongest = 0;
        for (const Tile* s : playable::startsOf(m)) {
            const int score = scoreOf(f, termsOf(m, g, *s));
            weakest = std::min(weakest, score);
            strongest = std::max(strongest, score);
        }
        EXPECT_GE(weakest * 100, strongest * 85) << "scores " << weakest << " to " << strongest
                                                 << (rivers ? " with rivers" : "");
    }
}

// With rivers drawn: of the starts whose landmass carries a river (one was drawn on it from
// hills, mountains or a volcano to the water), at least half on one.
TEST_P(PlayableStarts, HalfOfThoseThatCanAreOnARiver) {
    const Map& m = writtenOnce(GetParam(), true);
    const Groups g = groupsOf(m);
    std::map<int, bool> carries;
    for (const Tile& t : m.tiles)
        if (measured::isLand(t.terrain) && t.river != 0) carries[g.of[indexOf(m, t)]] = true;
    int able = 0, onRiver = 0;
    for (const Tile* s : playable::startsOf(m)) {
        const int landmass = g.of[indexOf(m, *s)];
        if (!carries[landmass]) continue;
        ++able;
        onRiver += s->river != 0;
    }
    EXPECT_GE(onRiver * 2, able) << onRiver << " of " << able << " on a river";
}

INSTANTIATE_TEST_SUITE_P(, PlayableStarts, ::testing::ValuesIn(playable::shapes), playable::nameOf);

// Summed over the whole table: at most a quarter of the starts on forest.
TEST(PlayableStartsTable, AtMostAQuarterOnForestOverTheTable) {
    int starts = 0, onForest = 0;
    for (const Shape& shape : playable::shapes) {
        const Map& m = writtenOnce(shape, false);
        for (const Tile* s : playable::startsOf(m)) {
            ++starts;
            onForest += (s->terrain >> 4) == forest;
        }
    }
    ASSERT_GT(starts, 0);
    EXPECT_LE(onForest * 4, starts) << onForest << " of " << starts << " starts on forest";
}

}  // namespace
