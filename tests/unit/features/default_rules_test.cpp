// The default rules' tables against docs/formats.md's lists, written out again in
// rules_as_measured.h; and against the reference map, whose generator kept them (by the
// terrain byte's high nibble). Skipped parts say so where the samples are absent.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include "features/default_rules.h"
#include "biq/real_map_records.h"
#include "biq/rules_as_measured.h"
#include "test_support.h"

namespace {

TEST(DefaultRules, TheResourcesTheirKindRatioYieldAndTerrains) {
    for (size_t r = 0; r < 26; ++r) {
        const measured::Resource& m = measured::resources[r];
        const DefaultResource& ours = defaultResources[r];
        EXPECT_STREQ(ours.name, m.name) << r;
        const char kind = ours.kind == ResourceKind::strategic ? 'S' : ours.kind == ResourceKind::luxury ? 'L' : 'B';
        EXPECT_EQ(kind, m.kind) << m.name;
        EXPECT_EQ(ours.appearanceRatio, m.ratio) << m.name;
        EXPECT_EQ(ours.yield.food, m.food) << m.name;
        EXPECT_EQ(ours.yield.shields, m.shields) << m.name;
        EXPECT_EQ(ours.yield.commerce, m.commerce) << m.name;
        for (int t = 0; t < 16; ++t) {
            // A plain terrain, and an overlay over another base: the high nibble decides.
            const uint8_t plain = uint8_t(t << 4 | (t < 14 ? t : 0)), overBase = uint8_t(t << 4 | 2);
            const bool expected = t < 14 && m.allowedOn.count(measured::terrainNames[size_t(t)]) > 0;
            EXPECT_EQ(resourceAllowedOn(int32_t(r), plain), expected) << m.name << " on terrain " << t;
            EXPECT_EQ(resourceAllowedOn(int32_t(r), overBase), expected) << m.name << " on terrain " << t << " over grassland";
        }
    }
    EXPECT_FALSE(resourceAllowedOn(-1, 0x11));
    EXPECT_FALSE(resourceAllowedOn(26, 0x11));
}

// The words a refused painted resource is explained in: its terrains in the terrains' order.
TEST(DefaultRules, TheTerrainsOfAResourceInWords) {
    for (size_t r = 0; r < 26; ++r) {
        std::string expected;
        for (const char* terrain : measured::terrainNames)
            if (measured::resources[r].allowedOn.count(terrain) > 0) expected += (expected.empty() ? "" : ", ") + std::string(terrain);
        EXPECT_EQ(allowedTerrainsText(int32_t(r)), expected) << measured::resources[r].name;
    }
    EXPECT_EQ(allowedTerrainsText(0), "plains, grassland, hills");
    EXPECT_EQ(allowedTerrainsText(-1), "");
    EXPECT_EQ(allowedTerrainsText(26), "");
}

TEST(DefaultRules, TerrainYieldsAndWhereCitiesMayStand) {
    for (uint8_t t = 0; t < 14; ++t) {
        EXPECT_EQ(terrainYield(Terrain(t)).sum(), measured::terrainYieldSum[t]) << measured::terrainNames[t];
        EXPECT_STREQ(terrainName(Terrain(t)), measured::terrainNames[t]);
    }
    // Volcano and ocean allow no resource; every other terrain some.
    for (uint8_t t = 0; t < 14; ++t) EXPECT_EQ(anyResourceAllowedOn(uint8_t(t << 4)), t != 10 && t != 13) << int(t);
    // Cities: land, not mountains (over grassland 0x62), marsh (0x92), volcano (0xA2), water.
    const struct {
        uint8_t code;
        bool city;
    } cases[] = {{0x00, true}, {0x11, true}, {0x22, true}, {0x33, true}, {0x40, true}, {0x52, true},
                 {0x62, false}, {0x71, true}, {0x73, true}, {0x82, true}, {0x92, false}, {0xA2, false},
                 {0xBB, false}, {0xCC, false}, {0xDD, false}, {0xE2, false}};
    for (const auto& c : cases) EXPECT_EQ(cityAllowedOn(c.code), c.city) << std::hex << int(c.code);
}

TEST(DefaultRules, TheCityRadiusIsTheTwentyOneTilesWithinTwoSteps) {
    std::set<std::pair<int32_t, int32_t>> expected;
    for (int32_t dy = -4; dy <= 4; ++dy)
        for (int32_t dx = -4; dx <= 4; ++dx)
            if ((dx + dy) % 2 == 0 && std::abs(dx) + std::abs(dy) <= 4 && std::abs(dx) != 4 && std::abs(dy) != 4)
                expected.insert({dx, dy});
    ASSERT_EQ(expected.size(), 21u);
    std::set<std::pair<int32_t, int32_t>> ours;
    for (const TileStep& s : cityRadius) ours.insert({s.dx, s.dy});
    EXPECT_EQ(ours, expected);
    EXPECT_EQ(cityRadius[0].dx, 0);
    EXPECT_EQ(cityRadius[0].dy, 0);
}

// The game's generator placed 188 resources on the reference map: every one is allowed by
// the high nibble of its tile's terrain, and judged by the low nibble (the art's base) some
// would not be.
TEST(DefaultRules, TheReferenceMapsResourcesKeepThemByTheHighNibble) {
    const std::filesystem::path path = std::filesystem::path(TILEWERK_SAMPLES_DIR) / "custom-map-with-units.biq";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no sample at " << path.string();
    const std::vector<uint8_t> file = testing_support::readBytes(path.string());
    const auto real = real_maps::readRealMap(file);
    ASSERT_TRUE(real);
    int resources = 0, breakingByBase = 0;
    for (size_t i = 0; i < real->codes.size(); ++i) {
        const int32_t r = real_maps::int32At(file, 1092 + 49 * i + 6);
        if (r < 0) continue;
        ++resources;
        EXPECT_TRUE(resourceAllowedOn(r, real->codes[i])) << defaultResources[size_t(r)].name << " at tile " << i;
        const uint8_t base = real->codes[i] & 0x0F;
        breakingByBase += !resourceAllowedOn(r, uint8_t(base << 4 | base));
    }
    EXPECT_EQ(resources, 188);
    EXPECT_GT(breakingByBase, 0);
}

}  // namespace
