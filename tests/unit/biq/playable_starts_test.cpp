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
#include "rules_as_measured.h"
#include "written_map.h"

namespace {

using written::Map;
using written::Tile;

// Food / shields / commerce of each terrain by its high nibble (docs/formats.md, "Yields and
// the city radius").
constexpr std::array<std::array<int, 3>, 14> terrainYields = {{
    {0, 1, 0}, {1, 1, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, {1, 1, 0}, {0, 1, 0},
    {1, 2, 0}, {1, 0, 0}, {1, 0, 0}, {0, 3, 0}, {1, 0, 2}, {1, 0, 1}, {0, 0, 0},
}};
constexpr int forest = 7, volcano = 10;

// The weights of README's start score, read from its line
// "start score = 3 × food + shields + commerce + 10 × fresh water + 5 × coast".
struct ScoreFormula {
    std::map<std::string, int> weight;
    int of(const std::string& term) const {
        const auto at = weight.find(term);
        return at == weight.end() ? 0 : at->second;
    }
};
ScoreFormula readmeFormula() {
    std::ifstream in(std::string(TILEWERK_DATA_DIR) + "/../README.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    ScoreFormula f;
    const size_t at = readme.find("start score = ");
    if (at == std::string::npos) return f;
    const size_t end = readme.find('`', at);
    std::string rest = readme.substr(at + 14, end - at - 14);
    const std::regex term(R"(^\s*(?:(\d+)\s*×\s*)?([a-z ]+?)\s*(?:\+|$))");
    std::smatch m;
    while (!rest.empty() && std::regex_search(rest, m, term)) {
        f.weight[m[2].str()] = m[1].matched ? std::stoi(m[1].str()) : 1;
        rest = m.suffix().str();
    }
    return f;
}

// The 8 neighbours of (x, y) on the diamond grid, as file coordinates.
constexpr std::array<std::pair<int32_t, int32_t>, 8> kingSteps = {
    {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {0, -2}, {2, 0}, {0, 2}, {-2, 0}}};

size_t indexOf(const Map& m, const Tile& t) { return size_t(t.y) * size_t(m.width / 2) + size_t(t.x / 2); }

// Each tile's group: land joined through its 8 neighbours (a landmass), water likewise (a
// body of water), and each group's size.
struct Groups {
    std::vector<int> of;
    std::vector<size_t> size;
};
Groups groupsOf(const Map& m) {
    Groups g;
    g.of.assign(m.tiles.size(), -1);
    for (size_t first = 0; first < m.tiles.size(); ++first) {
        if (g.of[first] >= 0) continue;
        const bool land = measured::isLand(m.tiles[first].terrain);
        const int id = int(g.size.size());
        g.size.push_back(0);
        std::vector<size_t> stack{first};
        g.of[first] = id;
        while (!stack.empty()) {
            const Tile& t = m.tiles[stack.back()];
            stack.pop_back();
            ++g.size[size_t(id)];
            for (auto [dx, dy] : kingSteps) {
                const Tile* n = playable::tileAt(m, t.x + dx, t.y + dy);
                if (!n || measured::isLand(n->terrain) != land || g.of[indexOf(m, *n)] >= 0) continue;
                g.of[indexOf(m, *n)] = id;
                stack.push_back(indexOf(m, *n));
            }
        }
    }
    return g;
}

struct Terms {
    int food = 0, shields = 0, commerce = 0, surplus = 0;
    bool freshWater = false, coast = false, volcano = false;
    std::map<int, int> bonusKinds;
};
Terms termsOf(const Map& m, const Groups& g, const Tile& city) {
    Terms t;
    std::vector<int> others;
    int cityFood = 0;
    for (auto [dx, dy] : playable::radiusSteps()) {
        const Tile* at = playable::tileAt(m, city.x + dx, city.y + dy);
        if (!at) continue;
        const size_t terrain = at->terrain >> 4;
        int food = terrainYields[terrain][0], shields = terrainYields[terrain][1], commerce = terrainYields[terrain][2];
        if (at->terrain == 0x22 && (at->bonuses & 0x01)) ++shields;
        if (at->resource >= 0 && at->resource < 26) {
            const measured::Resource& r = measured::resources[size_t(at->resource)];
            food += r.food;
            shields += r.shields;
            commerce += r.commerce;
            if (r.kind == 'B') ++t.bonusKinds[at->resource];
        }
        t.food += food;
        t.shields += shields;
        t.commerce += commerce;
        t.volcano = t.volcano || terrain == volcano;
        if (dx == 0 && dy == 0) {
            cityFood = food;
        } else {
            others.push_back(food);
        }
    }
    std::sort(others.begin(), others.end(), std::greater<int>());
    t.surplus = cityFood + others[0] + others[1] + others[2] - 6;
    t.freshWater = city.river != 0;
    for (auto [dx, dy] : kingSteps) {
        const Tile* n = playable::tileAt(m, city.x + dx, city.y + dy);
        if (!n || measured::isLand(n->terrain)) continue;
        (g.size[size_t(g.of[indexOf(m, *n)])] <= 20 ? t.freshWater : t.coast) = true;
    }
    return t;
}

int scoreOf(const ScoreFormula& f, const Terms& t) {
    return f.of("food") * t.food + f.of("shields") * t.shields + f.of("commerce") * t.commerce +
           f.of("fresh water") * int(t.freshWater) + f.of("coast") * int(t.coast);
}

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
