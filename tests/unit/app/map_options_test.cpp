// What the window's options dialog offers for a map, how it reads its fields, and the writer's
// options its choices stand for.
#include <gtest/gtest.h>
#include "app/map_options.h"

namespace {

// The world sizes' dimensions of the default rules, squared, against the map's area:
// Tiny 60 (3,600), Small 80 (6,400), Standard 100 (10,000), Large 130 (16,900), Huge 160
// (25,600); the nearest, the smaller on a tie. Each count of civilisations: 4, 6, 8, 12, 16.
TEST(MapOptions, ByDefaultTheWorldSizeNearestTheMapAndTheCommandLinesDefaults) {
    const struct {
        int32_t width, height, worldSize, civs;
    } cases[] = {
        {60, 60, 0, 4}, {100, 100, 2, 8}, {100, 50, 0, 4}, {160, 160, 4, 16}, {130, 130, 3, 12}, {90, 90, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const MapOptions offered = offeredMapOptions(c.width, c.height, LaterScenarioOptions{}, "");
        EXPECT_EQ(offered.worldSize, c.worldSize);
        EXPECT_EQ(offered.startCount, c.civs);
        EXPECT_TRUE(offered.xWrap);
        EXPECT_TRUE(offered.polarIce);
        EXPECT_FALSE(offered.seed);
        EXPECT_EQ(offered.resources, Placement::automatic);
        EXPECT_EQ(offered.starts, StartPlacement::automatic);
        EXPECT_EQ(offered.huts, Placement::automatic);
        EXPECT_EQ(offered.rivers, Placement::none);
        EXPECT_EQ(offered.featuresBitmap, "");
    }
}

TEST(MapOptions, ALoadedFilesWorldIsOfferedAndAFeaturesBitmapMakesEveryKindPainted) {
    LaterScenarioOptions file;
    file.worldSize = 3;
    file.xWrap = false;
    file.polarIce = false;
    const MapOptions offered = offeredMapOptions(60, 60, file, "C:\\maps\\island-features.bmp");
    EXPECT_EQ(offered.worldSize, 3);
    EXPECT_EQ(offered.startCount, 12);
    EXPECT_FALSE(offered.xWrap);
    EXPECT_FALSE(offered.polarIce);
    EXPECT_EQ(offered.featuresBitmap, "C:\\maps\\island-features.bmp");
    EXPECT_EQ(offered.resources, Placement::painted);
    EXPECT_EQ(offered.starts, StartPlacement::painted);
    EXPECT_EQ(offered.huts, Placement::painted);
    EXPECT_EQ(offered.rivers, Placement::painted);
    // A world size outside the five is none of them: the nearest is offered.
    file.worldSize = 7;
    EXPECT_EQ(offeredMapOptions(100, 100, file, "").worldSize, 2);
}

// Until the writer places features, what it writes is the terrain only, and the dialog
// offers that.
TEST(MapOptions, TerrainOnlyIsOfferedExactlyWhenTheWriterPlacesNothing) {
    EXPECT_EQ(offeredMapOptions(100, 100, LaterScenarioOptions{}, "").terrainOnly, !appliedMapOptions.anyPlacement());
    EXPECT_TRUE((AppliedMapOptions{false, false, false, true, false}).anyPlacement());
}

TEST(MapOptions, TheWritersOptionsAreTheDialogsChoices) {
    MapOptions options;
    options.worldSize = 4;
    options.xWrap = false;
    options.polarIce = false;
    options.seed = 77u;
    const LaterScenarioOptions later = laterScenarioOptionsOf(options);
    EXPECT_EQ(later.worldSize, std::optional<int32_t>(4));
    EXPECT_FALSE(later.xWrap);
    EXPECT_FALSE(later.polarIce);
    EXPECT_EQ(later.seed, std::optional<uint32_t>(77u));
    EXPECT_FALSE(later.strict);
    options.seed.reset();
    EXPECT_FALSE(laterScenarioOptionsOf(options).seed);
}

TEST(MapOptions, TheSeedFieldTakesEmptyOrAWholeNumberOfThirtyTwoBits) {
    const struct {
        const char* text;
        bool valid;
        std::optional<uint32_t> seed;
    } cases[] = {
        {"", true, std::nullopt},      {"   ", true, std::nullopt}, {"0", true, 0u},
        {" 42 ", true, 42u},           {"4294967295", true, 4294967295u},
        {"4294967296", false, {}},     {"99999999999999999999999", false, {}},
        {"-1", false, {}},             {"12a", false, {}},          {"1 2", false, {}},
        {"+5", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const std::optional<SeedField> field = readSeedField(c.text);
        ASSERT_EQ(field.has_value(), c.valid);
        if (field) {
            EXPECT_EQ(field->seed, c.seed);
        }
    }
}

TEST(MapOptions, TheStartCountIsOneToThirtyOne) {
    const struct {
        const char* text;
        std::optional<int32_t> count;
    } cases[] = {{"1", 1}, {"31", 31}, {" 8 ", 8}, {"0", std::nullopt}, {"32", std::nullopt},
                 {"", std::nullopt}, {"-3", std::nullopt}, {"eight", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(readStartCountField(c.text), c.count) << c.text;
}

TEST(MapOptions, TheNoteNamesTheOptionsNotWritten) {
    EXPECT_EQ(notAppliedNote(AppliedMapOptions{}),
              "Greyed: this version does not write resources, start locations, huts, rivers and a features bitmap "
              "yet; place them in the game's editor.");
    EXPECT_EQ(notAppliedNote(AppliedMapOptions{true, true, true, false, false}),
              "Greyed: this version does not write rivers and a features bitmap yet; place them in the game's editor.");
    EXPECT_EQ(notAppliedNote(AppliedMapOptions{true, true, false, true, true}),
              "Greyed: this version does not write huts yet; place them in the game's editor.");
    EXPECT_EQ(notAppliedNote(AppliedMapOptions{true, true, true, true, true}), "");
}

}  // namespace
