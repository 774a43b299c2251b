#pragma once
// README's start score computed from a written map's bytes (written_map.h), apart from the
// placement code: the weights read from README itself, the yields of each tile of a start's
// radius from docs/formats.md's table and rules_as_measured.h, fresh water and coast from the
// groups of land and water around the start.
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include "playable_table.h"
#include "rules_as_measured.h"
#include "written_map.h"

namespace readme_score {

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
inline ScoreFormula readmeFormula() {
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

inline size_t indexOf(const Map& m, const Tile& t) { return size_t(t.y) * size_t(m.width / 2) + size_t(t.x / 2); }

// Each tile's group: land joined through its 8 neighbours (a landmass), water likewise (a
// body of water), and each group's size.
struct Groups {
    std::vector<int> of;
    std::vector<size_t> size;
};
inline Groups groupsOf(const Map& m) {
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
inline Terms termsOf(const Map& m, const Groups& g, const Tile& city) {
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

inline int scoreOf(const ScoreFormula& f, const Terms& t) {
    return f.of("food") * t.food + f.of("shields") * t.shields + f.of("commerce") * t.commerce +
           f.of("fresh water") * int(t.freshWater) + f.of("coast") * int(t.coast);
}

}  // namespace readme_score
