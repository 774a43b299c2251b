// convert --symmetric on maps made symmetric by the mirror plan, judged from the written
// bytes by README's pairing table computed here: lr pairs (x, y) with (W - 2 - x, y), tb with
// (x, H - 2 - y), rot180 with (W - 1 - x, H - 1 - y), quad with all three of lr, tb and
// both; a tile lies in the left half when its pixel pair (2 (x div 2)) does. Every start's
// partners are starts with README's start score (computed as playable_starts_test does), each
// resource kind is as often in each part, huts and river edges have mirrored partners (lr
// swaps NE with NW and SE with SW, tb NE with SE and NW with SW, a half turn both).
#include <gtest/gtest.h>
#include <array>
#include <map>
#include <set>
#include <string>
#include "biq/last_scenario_build.h"
#include "image/bmp_decoder.h"
#include "map/mirrored_surface.h"
#include "report/check_report.h"
#include "painted_shapes.h"
#include "playable_table.h"
#include "readme_start_score.h"
#include "river_bytes.h"
#include "test_support.h"
#include "written_map.h"

namespace {

using written::Map;
using written::Tile;

constexpr uint32_t goodyHut = 0x20;  // TILE +33 (docs/formats.md)

struct Flip {
    bool x, y;
    int32_t xSum, ySum;
};

struct AxisCase {
    const char* name;
    MirrorAxis axis;
    bool halves;    // split into a left and a right part
    bool topDown;   // split into a top and a bottom part
};
constexpr AxisCase axes[] = {
    {"lr", MirrorAxis::leftRight, true, false},
    {"tb", MirrorAxis::topBottom, false, true},
    {"rot180", MirrorAxis::halfTurn, true, false},
    {"quad", MirrorAxis::quarters, true, true},
};

// README's table: the maps of each axis.
std::vector<Flip> flipsOf(const AxisCase& a, int32_t w, int32_t h) {
    switch (a.axis) {
        case MirrorAxis::leftRight: return {{true, false, w - 2, 0}};
        case MirrorAxis::topBottom: return {{false, true, 0, h - 2}};
        case MirrorAxis::halfTurn: return {{true, true, w - 1, h - 1}};
        case MirrorAxis::quarters: return {{true, false, w - 2, 0}, {false, true, 0, h - 2}, {true, true, w - 2, h - 2}};
    }
    return {};
}

const Tile* imageOf(const Map& m, const Tile& t, const Flip& f) {
    return playable::tileAt(m, f.x ? f.xSum - t.x : t.x, f.y ? f.ySum - t.y : t.y);
}

// The part a tile lies in, numbered from 0: the left (or top) half 0 and the other 1; of
// quarters, top-left 0, top-right 1, bottom-left 2, bottom-right 3.
size_t partOf(const Map& m, const AxisCase& a, const Tile& t) {
    const size_t across = a.halves && 2 * (t.x / 2) >= m.width / 2 ? 1 : 0;
    const size_t down = a.topDown && t.y >= m.height / 2 ? 1 : 0;
    return across + (a.halves ? 2 : 1) * down;
}

uint8_t swapBits(uint8_t b, uint8_t p, uint8_t q) {
    const bool hasP = b & p, hasQ = b & q;
    b = uint8_t(b & ~(p | q));
    return uint8_t(b | (hasP ? q : 0) | (hasQ ? p : 0));
}
uint8_t mirroredEdges(uint8_t b, const Flip& f) {
    using namespace river_bytes;
    b = uint8_t(b & (NE | SE | SW | NW));
    if (f.x) b = swapBits(swapBits(b, NE, NW), SE, SW);
    if (f.y) b = swapBits(swapBits(b, NE, SE), NW, SW);
    return b;
}

void PrintTo(const AxisCase& a, std::ostream* out) { *out << a.name; }

std::string at(const Tile& t) { return "(" + std::to_string(t.x) + ", " + std::to_string(t.y) + ")"; }

struct Fixture {
    const char* name;
    Surface (*paint)();
};
void PrintTo(const Fixture& f, std::ostream* out) { *out << f.name; }
const Fixture fixtures[] = {
    {"OneContinent", [] { return painted::oneContinent(100, 100); }},
    {"IslandPerPlayer", [] { return painted::islandPerPlayer(100, 100, 4, 2, 10.5); }},
    // The shipped sample, whose land near the axis once put a start beside another's image
    // with a half turn.
    {"IslandSample",
     [] {
         const std::vector<uint8_t> bytes =
             testing_support::readBytes(std::string(TILEWERK_DATA_DIR) + "/samples/island-100.bmp");
         const std::optional<Image> image = decodeBmp(bytes.data(), bytes.size());
         return image ? Surface{image->width, image->height, image->pixels} : Surface{};
     }},
};

// The fixture completed from its source part by the mirror code, the input of every case.
Surface mirroredFixture(const Fixture& f, MirrorAxis axis) {
    const Surface painted = f.paint();
    return mirroredSurface(painted, planMirror(TileGrid(painted.width, painted.height, true), axis));
}

LastEditionOptions symmetric(MirrorAxis axis) {
    LastEditionOptions options;
    options.features.symmetry = axis;
    return options;
}

class SymmetricPlacement : public ::testing::TestWithParam<std::tuple<Fixture, AxisCase>> {};

TEST_P(SymmetricPlacement, EveryFeatureHasItsMirroredPartner) {
    const auto& [fixture, axis] = GetParam();
    const LastScenarioBuild b = buildLastScenario(mirroredFixture(fixture, axis.axis), symmetric(axis.axis));
    ASSERT_FALSE(b.bytes.empty()) << b.report.refusal;
    const Map m = written::read(b.bytes);
    const std::vector<Flip> flips = flipsOf(axis, m.width, m.height);
    const size_t parts = flips.size() + 1;
    std::map<size_t, bool> isStart;
    for (const Tile* s : playable::startsOf(m)) isStart[readme_score::indexOf(m, *s)] = true;
    ASSERT_GE(isStart.size(), 2 * parts - 2) << "a case without starts to pair proves nothing";
    EXPECT_EQ(isStart.size() % parts, 0u);
    EXPECT_EQ(isStart.size(), size_t(m.civs) / parts * parts) << "the world's civilisations, rounded down";

    const readme_score::ScoreFormula formula = readme_score::readmeFormula();
    ASSERT_EQ(formula.weight.size(), 5u);
    const readme_score::Groups groups = readme_score::groupsOf(m);
    std::vector<std::array<int32_t, 26>> kinds(parts, std::array<int32_t, 26>{});
    size_t huts = 0, riverTiles = 0;
    for (const Tile& t : m.tiles) {
        if (t.resource >= 0 && t.resource < 26) ++kinds.at(partOf(m, axis, t))[size_t(t.resource)];
        huts += (t.overlays & goodyHut) != 0;
        riverTiles += t.river != 0;
        for (const Flip& f : flips) {
            const Tile* image = imageOf(m, t, f);
            const bool start = isStart.count(readme_score::indexOf(m, t)) != 0;
            if (!image) {
                EXPECT_FALSE(start) << "start " << at(t) << " has no partner";
                continue;
            }
            EXPECT_EQ(image->terrain, t.terrain) << at(t) << " and " << at(*image) << ": the repairs kept the map symmetric";
            EXPECT_EQ((image->overlays & goodyHut) != 0, (t.overlays & goodyHut) != 0)
                << "hut at " << at(t) << " or " << at(*image);
            EXPECT_EQ(image->resource, t.resource) << at(t) << " and " << at(*image);
            EXPECT_EQ(mirroredEdges(t.river, f), image->river & (river_bytes::NE | river_bytes::SE | river_bytes::SW | river_bytes::NW))
                << "river edges of " << at(t) << " and its partner " << at(*image);
            if (!start) continue;
            EXPECT_GE(m.apart(t, *image, false), m.distance)
                << "start " << at(t) << " and its partner " << at(*image) << " across the axis";
            EXPECT_TRUE(isStart.count(readme_score::indexOf(m, *image))) << "start " << at(t) << ", partner " << at(*image);
            EXPECT_EQ(readme_score::scoreOf(formula, readme_score::termsOf(m, groups, t)),
                      readme_score::scoreOf(formula, readme_score::termsOf(m, groups, *image)))
                << "start " << at(t) << " and its partner " << at(*image);
        }
    }
    EXPECT_GT(huts, 0u);
    EXPECT_GT(riverTiles, 0u);
    // The parts hold the whole map's share between them, not one share each: a hut for about
    // every 52 land tiles (README), bonus grassland on at most two fifths of plain grassland,
    // give or take a rounding in each part.
    size_t land = 0, grassland = 0, bonusGrassland = 0;
    for (const Tile& t : m.tiles) {
        land += measured::isLand(t.terrain);
        grassland += t.terrain == 0x22;
        bonusGrassland += (t.bonuses & 0x01) != 0;
    }
    EXPECT_LE(huts, (land + 26) / 52 + parts) << land << " land tiles";
    EXPECT_LE(bonusGrassland, grassland * 2 / 5 + parts) << grassland << " plain grassland tiles";
    // A river and its image that meet at the axis still make a river system with a mouth.
    for (const std::string& fault : river_bytes::shapeOf(m).broken) ADD_FAILURE() << fault;
    // These maps have room: every two starts, partners or not, keep the world's distance.
    const std::vector<const Tile*> starts = playable::startsOf(m);
    for (size_t i = 0; i < starts.size(); ++i)
        for (size_t j = i + 1; j < starts.size(); ++j)
            EXPECT_GE(m.apart(*starts[i], *starts[j], false), m.distance) << at(*starts[i]) << " and " << at(*starts[j]);
    for (size_t p = 1; p < parts; ++p)
        for (size_t k = 0; k < 26; ++k)
            EXPECT_EQ(kinds[p][k], kinds[0][k]) << "resource " << k << " in part " << p << " and in the source part";
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Fixture, AxisCase>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}
INSTANTIATE_TEST_SUITE_P(MirroredMaps, SymmetricPlacement, ::testing::Combine(::testing::ValuesIn(fixtures), ::testing::ValuesIn(axes)),
                         caseName);

// The repairs that check lists are those convert makes on a symmetric map: every repaired
// tile's partner (tb: (x, 98 - y)) is repaired too, though the repairs' own order breaks the
// symmetry of this map.
TEST(SymmetricPlacementRepairs, CheckListsTheRepairsOfBothPartners) {
    const Surface map = mirroredFixture(fixtures[0], MirrorAxis::topBottom);
    const auto unpaired = [](const LastMapCheck& check) {
        std::set<std::pair<int32_t, int32_t>> tiles;
        for (const TileRepair& r : check.repairs.repairs) tiles.insert({r.x, r.y});
        size_t n = 0;
        for (const auto& [x, y] : tiles) n += y != 99 && !tiles.count({x, 98 - y});
        return std::pair{tiles.size(), n};
    };
    const auto [symmetricTiles, symmetricUnpaired] = unpaired(checkLastMap(map, true, 6.0, MirrorAxis::topBottom));
    EXPECT_GT(symmetricTiles, 0u);
    EXPECT_EQ(symmetricUnpaired, 0u);
    EXPECT_GT(unpaired(checkLastMap(map, true, 6.0)).second, 0u) << "the fixture proves nothing unless its plain repairs break the symmetry";
}

// One tile of a mirrored map changed (a tile of the image part, hills where its partner in
// the painted part has something else): refused, naming the tile and its partner.
TEST(SymmetricPlacementRefusal, NamesATileThatBreaksTheSymmetry) {
    for (const AxisCase& axis : axes) {
        Surface map = mirroredFixture(fixtures[0], axis.axis);
        // (61, 61) lies outside every axis's source part (right half, bottom half). Its
        // partner by README's table:
        const int32_t x = 61, y = 61;
        const std::map<MirrorAxis, std::pair<int32_t, int32_t>> partner = {
            {MirrorAxis::leftRight, {100 - 2 - x, y}},
            {MirrorAxis::topBottom, {x, 100 - 2 - y}},
            {MirrorAxis::halfTurn, {100 - 1 - x, 100 - 1 - y}},
            {MirrorAxis::quarters, {100 - 2 - x, 100 - 2 - y}},
        };
        const ColourRef hills = painted::colourOf(painted::hills), ocean = painted::colourOf(painted::ocean);
        // The tile's pixel pair: 2 (x div 2) and the next.
        ColourRef& first = map.pixels[size_t(y) * 100 + size_t(2 * (x / 2))];
        const ColourRef other = first == hills ? ocean : hills;
        first = other;
        map.pixels[size_t(y) * 100 + size_t(2 * (x / 2)) + 1] = other;
        const LastScenarioBuild b = buildLastScenario(map, symmetric(axis.axis));
        EXPECT_TRUE(b.bytes.empty()) << axis.name;
        const auto [px, py] = partner.at(axis.axis);
        EXPECT_NE(b.report.refusal.find("(" + std::to_string(x) + ", " + std::to_string(y) + ")"), std::string::npos)
            << axis.name << ": " << b.report.refusal;
        EXPECT_NE(b.report.refusal.find("(" + std::to_string(px) + ", " + std::to_string(py) + ")"), std::string::npos)
            << axis.name << ": " << b.report.refusal;
        EXPECT_NE(b.report.refusal.find(std::string("not symmetric by ") + axis.name), std::string::npos) << b.report.refusal;
    }
}

TEST(SymmetricPlacementCount, RoundsDownToAMultipleOfTheParts) {
    const struct {
        MirrorAxis axis;
        int32_t asked, placed;
    } cases[] = {
        {MirrorAxis::leftRight, 7, 6},
        {MirrorAxis::topBottom, 5, 4},
        {MirrorAxis::quarters, 7, 4},
        {MirrorAxis::quarters, 8, 8},
    };
    for (const auto& c : cases) {
        LastEditionOptions options = symmetric(c.axis);
        options.features.startCount = c.asked;
        const LastScenarioBuild b = buildLastScenario(mirroredFixture(fixtures[0], c.axis), options);
        ASSERT_FALSE(b.bytes.empty()) << b.report.refusal;
        EXPECT_EQ(written::read(b.bytes).slocs.size(), size_t(c.placed)) << mirrorAxisName(c.axis) << " " << c.asked;
        const std::string warning = std::to_string(c.asked) + " start locations rounded down to " + std::to_string(c.placed);
        bool warned = false;
        for (const std::string& w : b.report.features.warnings) warned = warned || w.find(warning) != std::string::npos;
        EXPECT_EQ(warned, c.asked != c.placed) << mirrorAxisName(c.axis) << " " << c.asked;
    }
}

}  // namespace
