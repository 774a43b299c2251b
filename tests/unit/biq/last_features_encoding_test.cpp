// The features of a playable map in the bytes, at the offsets docs/formats.md gives: the
// tile record's river byte (+4), resource (+6), barbarian tribe (+18), overlays (+33) and
// bonuses (+43, the start bit on exactly the start tiles); the WMAP resource counts and start
// slots; the SLOC records, sorted by tile index. Without features, the file of terrain only.
#include <gtest/gtest.h>
#include "biq/continents.h"
#include "biq/graphics_choosers.h"
#include "biq/last_scenario_encoder.h"
#include "written_map.h"

namespace {

struct Encoded {
    LastMap map;
    std::vector<uint8_t> bytes;
};

// 20 x 16 of grassland with a band of sea (coast beside it) across the middle.
Encoded encode(const MapFeatures& features) {
    Encoded e;
    e.map.width = 20;
    e.map.height = 16;
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t k = 0; k < 10; ++k) e.map.codes.push_back(y == 8 ? 0xCC : y == 7 || y == 9 ? 0xBB : 0x22);
    std::vector<uint8_t> bases;
    for (uint8_t c : e.map.codes) bases.push_back(c & 0x0F);
    SeededGraphicsChooser chooser(5);
    const auto graphics = computeTerrainGraphics(bases, 20, 16, true, chooser);
    const Continents continents = findContinents(bases, 20, 16, true);
    e.bytes = encodeLastScenario(e.map, graphics, continents, WorldSettings{}, features);
    return e;
}

TEST(LastFeaturesEncoding, EachFieldAtItsOffset) {
    MapFeatures f;
    const size_t tiles = 160;
    f.resources.assign(tiles, -1);
    f.rivers.assign(tiles, 0);
    f.overlays.assign(tiles, 0);
    f.bonuses.assign(tiles, 0);
    auto at = [](int32_t x, int32_t y) { return size_t(y) * 10 + size_t(x / 2); };
    f.resources[at(2, 0)] = 0;   // horses
    f.resources[at(4, 0)] = 0;
    f.resources[at(6, 8)] = 16;  // whales on the sea
    f.resources[at(3, 3)] = 25;  // tobacco
    f.resources[at(7, 3)] = 26;  // past the default rules' list: none, and not counted
    f.resources[at(9, 3)] = -7;
    f.rivers[at(5, 5)] = 0x28;   // SE and SW edges
    f.overlays[at(10, 10)] = overlayGoodyHut;
    f.overlays[at(12, 12)] = overlayBarbarianCamp;
    f.bonuses[at(14, 14)] = bonusGrassland;
    f.bonuses[at(16, 0)] = bonusStartLocation | bonusGrassland;  // not a start: the start bit goes
    f.starts = {{at(11, 13)}, {at(1, 1)}, {at(11, 13)}, {at(19, 15)}};  // unsorted, one twice

    const Encoded e = encode(f);
    const written::Map m = written::read(e.bytes);
    EXPECT_EQ(m.at(2, 0).resource, 0);
    EXPECT_EQ(m.at(6, 8).resource, 16);
    EXPECT_EQ(m.at(3, 3).resource, 25);
    EXPECT_EQ(m.at(0, 0).resource, -1);
    EXPECT_EQ(m.at(7, 3).resource, -1);
    EXPECT_EQ(m.at(9, 3).resource, -1);
    EXPECT_EQ(m.counts[0], 2);
    EXPECT_EQ(m.counts[16], 1);
    EXPECT_EQ(m.counts[25], 1);
    EXPECT_EQ(m.counts[1], 0);
    EXPECT_EQ(m.at(5, 5).river, 0x28);
    EXPECT_EQ(m.at(10, 10).overlays, 0x20u);
    EXPECT_EQ(m.at(10, 10).tribe, -1);
    EXPECT_EQ(m.at(12, 12).overlays, 0x80u);
    EXPECT_EQ(m.at(12, 12).tribe, 75) << "a camp's tribe: any";
    EXPECT_EQ(m.at(14, 14).bonuses, 0x01u);
    EXPECT_EQ(m.at(16, 0).bonuses, 0x01u);
    int startBits = 0;
    for (const auto& t : m.tiles) startBits += (t.bonuses & 0x08) != 0;
    EXPECT_EQ(startBits, 3);
    EXPECT_EQ(m.at(1, 1).bonuses, 0x08u);
    EXPECT_EQ(m.at(11, 13).bonuses, 0x08u);
    EXPECT_EQ(m.at(19, 15).bonuses, 0x08u);
    ASSERT_EQ(m.slocs.size(), 3u);
    const int32_t positions[3][2] = {{1, 1}, {11, 13}, {19, 15}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(m.slocs[k].length, 16);
        EXPECT_EQ(m.slocs[k].ownerType, 0);
        EXPECT_EQ(m.slocs[k].owner, 0);
        EXPECT_EQ(m.slocs[k].x, positions[k][0]);
        EXPECT_EQ(m.slocs[k].y, positions[k][1]);
    }
    for (int32_t slot : m.startSlots) EXPECT_EQ(slot, -1);
    EXPECT_EQ(m.fileSize, 8725 + 49 * tiles + 12 * m.continents + 20 * 3);
    // Every byte beside the features is the terrain-only file's.
    const Encoded plain = encode(MapFeatures{});
    ASSERT_EQ(plain.bytes.size() + 60, e.bytes.size());
    const size_t tileEnd = 1092 + 49 * tiles;
    int64_t otherBytes = 0;
    for (size_t i = 0; i < tileEnd; ++i) {
        const bool wmapCounts = i >= 816 && i < 816 + 4 * 26;
        const size_t field = i >= 1092 ? (i - 1092) % 49 : 99;
        const bool tileFeature = field == 4 || (field >= 6 && field < 10) || field == 18 || field == 19 ||
                                 (field >= 33 && field < 37) || (field >= 43 && field < 47);
        if (!wmapCounts && !tileFeature) otherBytes += e.bytes[i] != plain.bytes[i];
    }
    EXPECT_EQ(otherBytes, 0);
}

TEST(LastFeaturesEncoding, NoFeaturesIsTheTerrainOnlyFile) {
    Encoded e = encode(MapFeatures{});
    std::vector<uint8_t> bases;
    for (uint8_t c : e.map.codes) bases.push_back(c & 0x0F);
    SeededGraphicsChooser chooser(5);
    const auto graphics = computeTerrainGraphics(bases, 20, 16, true, chooser);
    EXPECT_EQ(encodeLastScenario(e.map, graphics, findContinents(bases, 20, 16, true), WorldSettings{}), e.bytes);
    const written::Map m = written::read(e.bytes);
    EXPECT_TRUE(m.slocs.empty());
    for (int32_t c : m.counts) EXPECT_EQ(c, 0);
    for (const auto& t : m.tiles) {
        EXPECT_EQ(t.resource, -1);
        EXPECT_EQ(t.bonuses, 0u);
        EXPECT_EQ(t.overlays, 0u);
        EXPECT_EQ(t.tribe, -1);
    }
}

}  // namespace
