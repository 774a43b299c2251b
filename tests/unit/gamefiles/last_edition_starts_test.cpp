// The reader of a last-edition scenario's start locations, tile terrain and resources: a
// synthetic file with its fields at the offsets docs/formats.md gives, the reference map,
// and files cut short or with fields that claim too much.
#include <gtest/gtest.h>
#include <filesystem>
#include "gamefiles/last_edition_scenario.h"
#include "later_edition_builder.h"
#include "scenario_file_reading.h"
#include "test_support.h"

namespace {

using namespace game_files;

// A 16 x 16 scenario: WCHR, WMAP with R resource types and the flags, TILE of 128 records of
// 45 (terrain at +38, resource at +6), CONT with one record, SLOC with the given records.
struct Synthetic {
    int32_t resourceTypes = 26;
    int32_t flags = 5;
    int32_t tileCount = 128;
    uint32_t recordLength = 45;
    std::vector<std::array<int32_t, 4>> slocs = {{0, 0, 3, 5}, {2, 7, 10, 12}};
    int32_t slocCount = -1;  // -1: as many as slocs

    Bytes bytes() const {
        GameFileBuilder b;
        b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(0));
        Bytes wmap = laterWmap(16, 16, resourceTypes);
        putInt32(wmap, wmap.size() - 4, flags);
        b.raw(wmap).text("TILE").int32(tileCount);
        for (int32_t i = 0; i < 128; ++i) {
            Bytes record(recordLength + 4, unusedByte);
            putInt32(record, 0, recordLength);
            putInt32(record, 6, i % 10 == 0 ? i / 10 : -1);
            if (record.size() > 38) record[38] = uint8_t(i % 2 == 0 ? 0x22 : 0xDD);
            b.raw(record);
        }
        b.text("CONT").int32(1).int32(8).int32(1).int32(128);
        b.text("SLOC").int32(slocCount < 0 ? int32_t(slocs.size()) : slocCount);
        for (const auto& s : slocs) b.int32(16).int32(s[0]).int32(s[1]).int32(s[2]).int32(s[3]);
        b.text("CITY").int32(0);
        return b.bytes();
    }
};

TEST(ScenarioStartLocations, FieldsAtTheirOffsets) {
    const Bytes file = Synthetic{}.bytes();
    const auto map = readScenarioFile(file).scenario;
    ASSERT_TRUE(map);
    EXPECT_EQ(map->width, 16);
    EXPECT_EQ(map->height, 16);
    EXPECT_EQ(map->flags & 1, 1u);
    EXPECT_EQ(map->resourceTypes, 26);
    ASSERT_EQ(map->codes.size(), 128u);
    EXPECT_EQ(map->codes[0], 0x22);
    EXPECT_EQ(map->codes[1], 0xDD);
    EXPECT_EQ(map->resources[0], 0);
    EXPECT_EQ(map->resources[30], 3);
    EXPECT_EQ(map->resources[31], -1);
    ASSERT_EQ(map->starts.size(), 2u);
    EXPECT_EQ(map->starts[1].ownerType, 2);
    EXPECT_EQ(map->starts[1].owner, 7);
    EXPECT_EQ(map->starts[1].x, 10);
    EXPECT_EQ(map->starts[1].y, 12);

    // Which records name a tile of the map: (3, 5) and (10, 12) do; a vertex, positions off
    // the map and the largest int32 do not.
    EXPECT_EQ(startTileOf(*map, map->starts[0]), 5 * 8 + 1u);
    EXPECT_EQ(startTileOf(*map, map->starts[1]), 12 * 8 + 5u);
    for (const ScenarioStartLocation& off : {ScenarioStartLocation{0, 0, 4, 5}, ScenarioStartLocation{0, 0, -2, 2},
                                             ScenarioStartLocation{0, 0, 16, 0}, ScenarioStartLocation{0, 0, 0, 16},
                                             ScenarioStartLocation{0, 0, 2147483647, 1}})
        EXPECT_FALSE(startTileOf(*map, off)) << off.x << ", " << off.y;

    Synthetic own;
    own.resourceTypes = 21;
    own.flags = 0;
    const Bytes other = own.bytes();
    const auto ownRules = readScenarioFile(other).scenario;
    ASSERT_TRUE(ownRules);
    EXPECT_EQ(ownRules->resourceTypes, 21);
    EXPECT_EQ(ownRules->flags & 1, 0u);
}

TEST(ScenarioStartLocations, WhatIsNotThereOrClaimsTooMuch) {
    // No SLOC section after the tiles: a map without starts.
    Synthetic none;
    none.slocs.clear();
    Bytes file = none.bytes();
    auto map = readScenarioFile(file).scenario;
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->starts.empty());
    // A SLOC count beyond what the file holds: the section is not believed.
    Synthetic flood;
    flood.slocCount = 100000000;
    file = flood.bytes();
    map = readScenarioFile(file).scenario;
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->starts.empty());
    // More records than any game has: the first 1024 kept, all counted.
    Synthetic crowd;
    crowd.slocs.assign(1500, {0, 0, 2, 2});
    file = crowd.bytes();
    map = readScenarioFile(file).scenario;
    ASSERT_TRUE(map);
    EXPECT_EQ(map->starts.size(), 1024u);
    EXPECT_EQ(map->startsInFile, 1500u);
    // Tiles of another edition's length, or of a count that is not the map's: no map.
    Synthetic earlier;
    earlier.recordLength = 29;
    file = earlier.bytes();
    EXPECT_FALSE(readScenarioFile(file).scenario);
    Synthetic miscounted;
    miscounted.tileCount = 127;
    file = miscounted.bytes();
    EXPECT_FALSE(readScenarioFile(file).scenario);
    // Every prefix of the file: read without reading past its end, and never more starts.
    const Bytes whole = Synthetic{}.bytes();
    for (size_t n = 0; n <= whole.size(); ++n) {
        const Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(n));
        const auto part = readScenarioFile(cut).scenario;
        if (!part) continue;
        EXPECT_LE(part->starts.size(), 2u) << n;
    }
}

TEST(ScenarioStartLocations, TheReferenceMap) {
    const std::filesystem::path path = std::filesystem::path(TILEWERK_SAMPLES_DIR) / "custom-map-with-units.biq";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no sample at " << path.string();
    const Bytes file = testing_support::readBytes(path.string());
    const auto map = readScenarioFile(file).scenario;
    ASSERT_TRUE(map);
    EXPECT_EQ(map->width, 100);
    EXPECT_EQ(map->height, 100);
    EXPECT_EQ(map->flags & 1, 1u);
    EXPECT_EQ(map->resourceTypes, 26);
    int resources = 0;
    for (int32_t r : map->resources) resources += r >= 0;
    EXPECT_EQ(resources, 188);
    ASSERT_EQ(map->starts.size(), 8u);
    EXPECT_EQ(map->starts[0].x, 60);
    EXPECT_EQ(map->starts[0].y, 22);
    EXPECT_EQ(map->starts[7].x, 78);
    EXPECT_EQ(map->starts[7].y, 78);
    for (const auto& s : map->starts) EXPECT_EQ(s.ownerType, 0);
}

TEST(ScenarioStartLocations, ACompressedScenarioWithRulesOfItsOwn) {
    const std::filesystem::path path = std::filesystem::path(TILEWERK_SAMPLES_DIR) / "last-edition-mesoamerica.biq";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no sample at " << path.string();
    const Bytes file = testing_support::readBytes(path.string());
    ASSERT_TRUE(UnpackedGameFile(file.data(), file.size()).compressed());
    const auto map = readScenarioFile(file).scenario;
    ASSERT_TRUE(map);
    EXPECT_EQ(map->width, 60);
    EXPECT_EQ(map->height, 120);
    EXPECT_EQ(map->resourceTypes, 21);
    ASSERT_EQ(map->starts.size(), 6u);
    // Fixed civilisations: no start for any civilisation (owner type 0).
    EXPECT_EQ(map->starts[0].ownerType, 2);
    EXPECT_EQ(map->starts[0].x, 8);
    EXPECT_EQ(map->starts[0].y, 14);
    for (const auto& s : map->starts) EXPECT_NE(s.ownerType, 0);
    int resources = 0;
    for (int32_t r : map->resources) resources += r >= 0;
    EXPECT_EQ(resources, 174);
}

}  // namespace
