// The resources of playable maps as the writer makes them by default, judged the way a player
// meets them: every luxury and strategic kind the terrain allows is on the map, no luxury
// crowds out the others (a quarter of the luxury tiles where five or more kinds have room for
// a cluster, half where fewer), each start has Horses and Iron on its own landmass within 12
// tiles and a luxury within 7 where the land allows them, and the placement puts no three of
// one bonus kind in a start's radius (judged on its own output: the fairness step after it
// moves resources about, and keeps that rule itself). Every expectation comes from the
// written bytes and the rules as measured: which tiles are free, what they allow, the
// landmasses (land joined through its 8 neighbours) and the distances are worked out here
// anew.
#include <gtest/gtest.h>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include "biq/last_scenario_build.h"
#include "features/resource_placement.h"
#include "image/bmp_decoder.h"
#include "map/terrain_palette.h"
#include "painted_shapes.h"
#include "playable_table.h"
#include "rules_as_measured.h"
#include "test_support.h"
#include "written_map.h"

namespace {

using written::Map;
using written::Tile;

constexpr int firstLuxury = 8, lastLuxury = 15, firstBonus = 16;
constexpr int shareDistance = 12, luxuryDistance = 7;

char kindOf(int r) { return measured::resources[size_t(r)].kind; }
const char* nameOf(int r) { return measured::resources[size_t(r)].name; }

// A tile a resource could have been put on: not a start, a hut or bonus grassland.
bool freeTile(const Tile& t) { return (t.bonuses & 0x09) == 0 && (t.overlays & 0x20) == 0; }

// The king neighbours (8) of a tile: the edge steps and two across in x or y.
std::vector<const Tile*> kingNeighbours(const Map& m, const Tile& t) {
    std::vector<const Tile*> n;
    for (auto [dx, dy] : {std::pair{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {0, -2}, {2, 0}, {0, 2}, {-2, 0}})
        if (const Tile* o = playable::tileAt(m, t.x + dx, t.y + dy)) n.push_back(o);
    return n;
}

size_t indexOf(const Map& m, const Tile& t) { return size_t(&t - m.tiles.data()); }

// Each land tile's landmass (land joined through its 8 neighbours); -1 for water.
std::vector<int> landmassesOf(const Map& m) {
    std::vector<int> mass(m.tiles.size(), -1);
    int next = 0;
    for (const Tile& seed : m.tiles) {
        if (!measured::isLand(seed.terrain) || mass[indexOf(m, seed)] >= 0) continue;
        std::vector<const Tile*> todo{&seed};
        mass[indexOf(m, seed)] = next;
        while (!todo.empty()) {
            const Tile* t = todo.back();
            todo.pop_back();
            for (const Tile* n : kingNeighbours(m, *t)) {
                if (!measured::isLand(n->terrain) || mass[indexOf(m, *n)] >= 0) continue;
                mass[indexOf(m, *n)] = next;
                todo.push_back(n);
            }
        }
        ++next;
    }
    return mass;
}

// The kinds the map's free tiles allow, and of the luxuries those with room for a cluster of
// two: two free tiles side by side that both allow it.
struct Possible {
    std::set<int> kinds;
    std::set<int> luxuriesWithRoom;
};
Possible possibleOn(const Map& m) {
    Possible p;
    for (const Tile& t : m.tiles) {
        if (!freeTile(t)) continue;
        for (int r = 0; r <= lastLuxury; ++r) {
            if (!measured::allowed(r, t.terrain)) continue;
            p.kinds.insert(r);
            if (kindOf(r) != 'L') continue;
            for (const Tile* n : kingNeighbours(m, t))
                if (freeTile(*n) && measured::allowed(r, n->terrain)) p.luxuriesWithRoom.insert(r);
        }
    }
    return p;
}

std::map<int, int> countsOf(const Map& m) {
    std::map<int, int> counts;
    for (const Tile& t : m.tiles)
        if (t.resource >= 0) ++counts[t.resource];
    return counts;
}

// Every possible strategic and luxury kind present.
void expectEveryPossibleKind(const Map& m, const Possible& p) {
    const std::map<int, int> counts = countsOf(m);
    for (int r : p.kinds) EXPECT_GT(counts.count(r), 0u) << nameOf(r) << " missing although its terrain is free";
}

// The largest luxury kind's share of the luxury tiles: at most a quarter where five or more
// kinds have room for a cluster, at most a half where fewer; not owed where one kind alone
// has room (a cap would leave it a tile or two).
void expectNoLuxuryCrowds(const Map& m, const Possible& p) {
    const std::map<int, int> counts = countsOf(m);
    int luxuries = 0, largest = 0, kind = -1;
    for (int r = firstLuxury; r <= lastLuxury; ++r) {
        const int n = counts.count(r) ? counts.at(r) : 0;
        luxuries += n;
        if (n > largest) largest = n, kind = r;
    }
    if (p.luxuriesWithRoom.size() < 2) return;
    const int parts = p.luxuriesWithRoom.size() >= 5 ? 4 : 2;
    EXPECT_LE(largest * parts, luxuries) << nameOf(kind) << " holds " << largest << " of " << luxuries
                                         << " luxury tiles, " << p.luxuriesWithRoom.size()
                                         << " kinds with room for a cluster";
}

// Each start's share: Horses and Iron on its landmass within 12 where a free tile of the
// landmass that near allows them, a luxury within 7 where a free tile that near allows one.
void expectEachStartsShare(const Map& m) {
    const std::vector<int> mass = landmassesOf(m);
    for (const Tile* s : playable::startsOf(m)) {
        const int home = mass[indexOf(m, *s)];
        for (int r : {0, 1}) {
            bool allowed = false, there = false;
            for (const Tile& t : m.tiles) {
                if (mass[indexOf(m, t)] != home || m.apart(*s, t, false) > shareDistance) continue;
                allowed = allowed || (freeTile(t) && measured::allowed(r, t.terrain));
                there = there || t.resource == r;
            }
            if (allowed) {
                EXPECT_TRUE(there) << "no " << nameOf(r) << " within 12 of the start at (" << s->x << ", " << s->y << ")";
            }
        }
        bool allowed = false, there = false;
        for (const Tile& t : m.tiles) {
            if (m.apart(*s, t, false) > luxuryDistance) continue;
            for (int r = firstLuxury; r <= lastLuxury; ++r) allowed = allowed || (freeTile(t) && measured::allowed(r, t.terrain));
            there = there || (t.resource >= firstLuxury && t.resource <= lastLuxury);
        }
        if (allowed) {
            EXPECT_TRUE(there) << "no luxury within 7 of the start at (" << s->x << ", " << s->y << ")";
        }
    }
}

// No start's 21-tile radius holds three or more of one bonus kind.
void expectNoBonusPiles(const Map& m) {
    for (const Tile* s : playable::startsOf(m)) {
        std::map<int, int> bonuses;
        for (auto [dx, dy] : playable::radiusSteps())
            if (const Tile* t = playable::tileAt(m, s->x + dx, s->y + dy); t && t->resource >= firstBonus) ++bonuses[t->resource];
        for (auto [r, n] : bonuses) EXPECT_LE(n, 2) << n << " " << nameOf(r) << " around the start at (" << s->x << ", " << s->y << ")";
    }
}

void expectFairResources(const Map& m) {
    const Possible p = possibleOn(m);
    expectEveryPossibleKind(m, p);
    expectNoLuxuryCrowds(m, p);
    expectEachStartsShare(m);
    expectNoBonusPiles(m);
}

using playable::Shape;

class PlayableResources : public ::testing::TestWithParam<Shape> {};

TEST_P(PlayableResources, EveryKindTheirShareAndNoPiles) {
    const Map m = playable::writtenMap(GetParam().paint());
    ASSERT_FALSE(m.tiles.empty());
    expectFairResources(m);
}

// The placement itself piles no bonus kind around a start: its output on the written map's
// terrain and starts, before the fairness step moves resources about.
TEST_P(PlayableResources, ThePlacementPilesNoBonusKindAroundAStart) {
    Map m = playable::writtenMap(GetParam().paint());
    ASSERT_FALSE(m.tiles.empty());
    const TileGrid grid(m.width, m.height, m.xWrap);
    std::vector<uint8_t> codes;
    std::vector<bool> closed;
    for (const Tile& t : m.tiles) {
        codes.push_back(t.terrain);
        closed.push_back((t.bonuses & 0x08) != 0);
    }
    std::vector<size_t> starts;
    for (const Tile* s : playable::startsOf(m)) starts.push_back(indexOf(m, *s));
    const std::vector<int> landmass = landmassesOf(m);
    const std::vector<int32_t> landmassOfTile(landmass.begin(), landmass.end());
    const std::vector<int32_t> placed = placeResources({grid, codes, closed, starts, landmassOfTile}, int32_t(starts.size()), 7);
    ASSERT_EQ(placed.size(), m.tiles.size());
    for (size_t i = 0; i < placed.size(); ++i) m.tiles[i].resource = placed[i];
    expectFairResources(m);
}

INSTANTIATE_TEST_SUITE_P(, PlayableResources, ::testing::ValuesIn(playable::shapes), playable::nameOf);

// The starved maps are what their painting says once the writer has repaired it: mountains the
// only terrain of Iron, Saltpeter, Coal and Uranium, tundra of Oil and Aluminum, every one of
// those kinds possible, so that they test what they are meant to.
TEST(ResourceFixtures, TheStarvedMapsAreStarvedAsWritten) {
    for (const Shape& shape : playable::shapes) {
        if (!shape.starved) continue;
        SCOPED_TRACE(shape.name);
        const Map m = playable::writtenMap(shape.paint());
        std::array<int, 14> tiles{};
        for (const Tile& t : m.tiles) ++tiles[size_t(t.terrain >> 4)];
        for (const char* none : {"desert", "hills", "forest", "jungle", "marsh"})
            EXPECT_EQ(tiles[size_t(measured::terrainIndex(none))], 0) << none;
        EXPECT_GT(tiles[size_t(measured::terrainIndex("mountains"))], 0);
        EXPECT_GT(tiles[size_t(measured::terrainIndex("tundra"))], 0);
        if (std::string(shape.name) == "GrasslandWithFewMountains") {
            EXPECT_EQ(tiles[size_t(measured::terrainIndex("mountains"))], 40);
            EXPECT_EQ(tiles[size_t(measured::terrainIndex("tundra"))], 70);
        }
        const Possible p = possibleOn(m);
        for (int r : {1, 2, 3, 4, 6, 7}) EXPECT_TRUE(p.kinds.count(r)) << nameOf(r);
    }
}

// The sample bitmap the issue measured: a hundred square with forest, jungle and hills, where
// Ivory and Wines alone were placed before.
class IslandSample : public testing_support::ProgramStateTest {};

TEST_F(IslandSample, HasEveryKindAndTheirShare) {
    terrainPalette = builtInPalette();
    const std::vector<uint8_t> bytes = testing_support::readBytes(std::string(TILEWERK_DATA_DIR) + "/samples/island-100.bmp");
    std::optional<Image> image = decodeBmp(bytes.data(), bytes.size());
    ASSERT_TRUE(image);
    const Map m = playable::writtenMap(Surface{image->width, image->height, image->pixels});
    ASSERT_FALSE(m.tiles.empty());
    expectFairResources(m);
    // Its terrain gives every luxury room, so the quarter holds, not the half.
    EXPECT_EQ(possibleOn(m).luxuriesWithRoom.size(), 8u);
}

// A land of grassland with small patches of every other luxury terrain all over it, a patch
// near every start: the patches reach their terrains' targets early, so that the luxuries
// would be mostly Wines if the grassland took as many as it has room for.
Surface grasslandWithPatches() {
    using namespace painted;
    const int32_t side = 80;
    Surface s{side, side, std::vector<ColourRef>(size_t(side) * size_t(side), colourOf(ocean))};
    const int patches[] = {forestGrass, jungle, hills, mountains, desert, tundra, plains};
    for (int32_t y = 4; y < side - 4; ++y)
        for (int32_t x = 4; x < side - 4; ++x) {
            // A 4 x 4 patch in every 12 x 12 square, the terrains in turn.
            const int patch = (y / 12) * (side / 12) + x / 12;
            const int slot = x % 12 < 4 && y % 12 < 4 ? patches[patch % 7] : grassland;
            s.pixels[size_t(y) * size_t(side) + size_t(x)] = colourOf(slot);
        }
    return s;
}

TEST(ResourceFixtures, NoLuxuryHoldsMoreThanAQuarter) {
    const Map m = playable::writtenMap(grasslandWithPatches());
    ASSERT_FALSE(m.tiles.empty());
    const Possible p = possibleOn(m);
    ASSERT_GE(p.luxuriesWithRoom.size(), 5u) << "the fixture gives five kinds or more room";
    expectEveryPossibleKind(m, p);
    expectNoLuxuryCrowds(m, p);
}

// Grassland with a row of small patches of the other luxury terrains along its top only: the
// starts below have grassland's Wines alone within 7, so their Wines stay though Wines then
// holds more than a quarter of the luxury tiles.
Surface grasslandWithPatchesAlongTheTop() {
    using namespace painted;
    const int32_t side = 80;
    Surface s{side, side, std::vector<ColourRef>(size_t(side) * size_t(side), colourOf(ocean))};
    const int patches[] = {forestGrass, jungle, hills, mountains, desert, tundra, plains};
    for (int32_t y = 4; y < side - 4; ++y)
        for (int32_t x = 4; x < side - 4; ++x) {
            const bool patch = y >= 8 && y < 12 && x >= 8 && (x - 8) % 8 < 4 && (x - 8) / 8 < 7;
            s.pixels[size_t(y) * size_t(side) + size_t(x)] = colourOf(patch ? patches[(x - 8) / 8] : grassland);
        }
    return s;
}

TEST(ResourceFixtures, EachStartsLuxuryWinsOverTheQuarter) {
    const Map m = playable::writtenMap(grasslandWithPatchesAlongTheTop());
    ASSERT_FALSE(m.tiles.empty());
    const Possible p = possibleOn(m);
    ASSERT_GE(p.luxuriesWithRoom.size(), 5u);
    expectEveryPossibleKind(m, p);
    expectEachStartsShare(m);
}

// A small island, room for three starts of a Tiny world's four: its few forest and jungle
// tiles fill with the starts' shares, the first tiles of the other kinds and their clusters
// before the last forest kind comes, which then takes a tile from a kind with more.
TEST(ResourceFixtures, ASmallIslandStillGetsEveryKind) {
    const Map m = playable::writtenMap(painted::oneIsland(60, 60, 14));
    ASSERT_FALSE(m.tiles.empty());
    const Possible p = possibleOn(m);
    for (int r : {5, 10, 12, 14}) ASSERT_TRUE(p.kinds.count(r)) << nameOf(r) << ": the island has forest or jungle";
    expectEveryPossibleKind(m, p);
    expectEachStartsShare(m);
}

}  // namespace
