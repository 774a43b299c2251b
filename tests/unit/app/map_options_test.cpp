// What the window's options dialog offers for a map, how it reads its fields and its features
// source, and the writer's options its choices stand for.
#include <gtest/gtest.h>
#include "app/map_options.h"
#include "biq/last_map_of_game_file.h"
#include "features/features_palette.h"
#include "gamefiles/game_file_builder.h"
#include "gamefiles/later_edition_builder.h"
#include "test_support.h"

using namespace testing_support;

namespace {

// The world sizes' dimensions of the default rules, squared, against the map's area:
// Tiny 60 (3,600), Small 80 (6,400), Standard 100 (10,000), Large 130 (16,900), Huge 160
// (25,600); the nearest, the smaller on a tie. Each count of civilisations: 4, 6, 8, 12, 16.
TEST(MapOptions, ByDefaultTheWorldSizeNearestTheMapAndTheCommandLinesDefaults) {
    // Areas are compared, not sides. 100 x 50 is 5,000, which lies 1,400 from both Tiny and Small,
    // so the tie gives 0. 90 x 90 is 8,100, 1,700 from Small but 1,900 from Standard, so it gives
    // 1.
    const struct {
        int32_t width, height, worldSize, civs;
    } cases[] = {
        {60, 60, 0, 4}, {100, 100, 2, 8}, {100, 50, 0, 4}, {160, 160, 4, 16}, {130, 130, 3, 12}, {90, 90, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The default options bring no world of a loaded file and the empty string names no
        // features source, so the size and the count of civilisations must come from the width and
        // height alone.
        const MapOptions offered = offeredMapOptions(c.width, c.height, LastEditionOptions{}, "");
        EXPECT_EQ(offered.worldSize, c.worldSize);
        EXPECT_EQ(offered.startCount, c.civs);
        EXPECT_TRUE(offered.xWrap);
        EXPECT_TRUE(offered.polarIce);
        EXPECT_FALSE(offered.seed);
        EXPECT_FALSE(offered.terrainOnly);
        EXPECT_EQ(offered.rivers, Placement::automatic);
        EXPECT_EQ(offered.featuresSource, "");
        EXPECT_FALSE(offered.moveMisplaced);
    }
}

// Without a features source, what the command line writes by default: resources, starts,
// huts and rivers placed; after a loaded game file (its world as the base) no rivers added,
// also once a source named in the dialog is taken away again.
TEST(MapOptions, WithoutFeaturesResourcesStartsAndHutsArePlaced) {
    const MapOptions offered = offeredMapOptions(100, 100, LastEditionOptions{}, "");
    EXPECT_EQ(offered.resources, Placement::automatic);
    EXPECT_EQ(offered.starts, StartPlacement::automatic);
    EXPECT_EQ(offered.huts, Placement::automatic);
    EXPECT_EQ(offered.rivers, Placement::automatic);
    EXPECT_FALSE(offered.terrainOnly);
    // The offer is followed through to the writer's options as well, since a choice shown in the
    // dialog has no effect on the file unless the conversion carries it over.
    EXPECT_EQ(lastEditionOptionsOf(offered).features.rivers, FeatureSource::automatic);
    ScenarioWorld world;
    world.worldSize = 2;
    // The options made from a loaded world are the one difference from the call above, so they
    // alone must turn the rivers off while resources stay automatic.
    const MapOptions loaded = offeredMapOptions(100, 100, lastOptionsLike(world), "");
    EXPECT_EQ(loaded.resources, Placement::automatic);
    EXPECT_EQ(loaded.rivers, Placement::none);
    // This is the choice to return to when a source is taken away. Were it automatic here, naming
    // a source and removing it again would add rivers to the loaded world.
    EXPECT_EQ(loaded.riversWithoutSource, Placement::none);
    EXPECT_EQ(lastEditionOptionsOf(loaded).features.rivers, FeatureSource::none);
}

// A loaded scenario as the source: the kinds it holds as painted, the others as without a
// source, as "Generate Map (later editions)" keeps them.
TEST(MapOptions, ALoadedScenarioKeepsTheKindsItHoldsAndTheOthersArePlaced) {
    // A 10 x 10 map has 50 tiles, half its width times its height. The lists have full length but
    // hold nothing yet: a kind counts as held by its content, not by its list being there.
    MapFeatures held;
    held.resources.assign(50, noResource);
    held.overlays.assign(50, 0);
    held.rivers.assign(50, 0);
    held.starts.push_back({5});
    // One tile with a river bit is enough for the whole kind to count as held.
    held.rivers[7] = 0x08;
    const MapOptions offered = offeredMapOptions(10, 10, LastEditionOptions{}, "C:\\maps\\world.biq", &held);
    EXPECT_EQ(offered.resources, Placement::automatic);
    EXPECT_EQ(offered.starts, StartPlacement::painted);
    EXPECT_EQ(offered.huts, Placement::automatic);
    EXPECT_EQ(offered.rivers, Placement::painted);
    // Now the other way round: a resource and a hut appear and the start goes, so each of these
    // three choices must flip. This shows that the kinds are judged one by one.
    held.resources[3] = 2;
    held.overlays[4] = overlayGoodyHut;
    held.starts.clear();
    const MapOptions more = offeredMapOptions(10, 10, LastEditionOptions{}, "C:\\maps\\world.biq", &held);
    EXPECT_EQ(more.resources, Placement::painted);
    EXPECT_EQ(more.starts, StartPlacement::automatic);
    EXPECT_EQ(more.huts, Placement::painted);
}

// Unlike the scenario above, the source is given here without its contents, so no kind can be
// judged by what it holds and each one is offered as painted.
TEST(MapOptions, ALoadedFilesWorldIsOfferedAndAFeaturesSourceMakesEveryKindPainted) {
    LastEditionOptions file;
    file.worldSize = 3;
    file.xWrap = false;
    file.polarIce = false;
    const MapOptions offered = offeredMapOptions(60, 60, file, "C:\\maps\\island-features.bmp");
    EXPECT_EQ(offered.worldSize, 3);
    // The count follows the offered world size, not the map: size 3 has 12 civilisations, while 60
    // x 60 by itself would be size 0 with 4.
    EXPECT_EQ(offered.startCount, 12);
    EXPECT_FALSE(offered.xWrap);
    EXPECT_FALSE(offered.polarIce);
    EXPECT_EQ(offered.featuresSource, "C:\\maps\\island-features.bmp");
    EXPECT_EQ(offered.resources, Placement::painted);
    EXPECT_EQ(offered.starts, StartPlacement::painted);
    EXPECT_EQ(offered.huts, Placement::painted);
    EXPECT_EQ(offered.rivers, Placement::painted);
    // A world size outside the five is none of them: the nearest is offered.
    file.worldSize = 7;
    // The valid sizes are 0 to 4, so 7 is passed over and the area decides: 100 x 100 is 10,000,
    // exactly Standard's, which is 2.
    EXPECT_EQ(offeredMapOptions(100, 100, file, "").worldSize, 2);
}

// The conversion is called here without features, so nothing painted may reach the writer. The
// fields not set below show what the defaults of the dialog's options turn into.
TEST(MapOptions, TheWritersOptionsAreTheDialogsChoices) {
    MapOptions options;
    options.worldSize = 4;
    options.xWrap = false;
    options.polarIce = false;
    options.seed = 77u;
    const LastEditionOptions last = lastEditionOptionsOf(options);
    EXPECT_EQ(last.worldSize, std::optional<int32_t>(4));
    EXPECT_FALSE(last.xWrap);
    EXPECT_FALSE(last.polarIce);
    EXPECT_EQ(last.seed, std::optional<uint32_t>(77u));
    EXPECT_FALSE(last.strict);
    EXPECT_FALSE(last.terrainOnly);
    EXPECT_FALSE(last.painted);
    EXPECT_EQ(last.features.resources, FeatureSource::automatic);
    EXPECT_EQ(last.features.starts, FeatureSource::automatic);
    // Automatic starts carry no number of their own; the count stays unset unless the dialog's
    // choice is a given number of starts.
    EXPECT_FALSE(last.features.startCount);
    EXPECT_EQ(last.features.huts, FeatureSource::automatic);
    EXPECT_EQ(last.features.rivers, FeatureSource::automatic);
    // An unset seed must stay unset on the way to the writer and not turn into a number such as 0,
    // which is a valid seed itself.
    options.seed.reset();
    EXPECT_FALSE(lastEditionOptionsOf(options).seed);
}

// Each kind's choice reaches the writer as its own, "This many" as automatic starts of that
// number; the features read go with them, and "Terrain only" leaves all of it out.
TEST(MapOptions, EachKindsChoiceReachesTheWriterUnlessTerrainOnly) {
    // The features are handed over in every case, also in the third, where no kind is painted, and
    // the writer's options must hold them even then.
    MapFeatures painted;
    painted.starts.push_back({5});
    const struct {
        Placement resources;
        StartPlacement starts;
        Placement huts;
        Placement rivers;
        FeatureSource writtenResources, writtenStarts, writtenHuts, writtenRivers;
        std::optional<int32_t> startCount;
    } cases[] = {
        {Placement::painted, StartPlacement::painted, Placement::painted, Placement::painted, FeatureSource::painted,
         FeatureSource::painted, FeatureSource::painted, FeatureSource::painted, std::nullopt},
        {Placement::none, StartPlacement::count, Placement::automatic, Placement::automatic, FeatureSource::none,
         FeatureSource::automatic, FeatureSource::automatic, FeatureSource::automatic, 5},
        {Placement::automatic, StartPlacement::none, Placement::none, Placement::none, FeatureSource::automatic,
         FeatureSource::none, FeatureSource::none, FeatureSource::none, std::nullopt},
        {Placement::painted, StartPlacement::automatic, Placement::painted, Placement::none, FeatureSource::painted,
         FeatureSource::automatic, FeatureSource::painted, FeatureSource::none, std::nullopt},
    };
    for (const auto& c : cases) {
        // The start choice differs in each case, so its number is enough to tell which one failed.
        SCOPED_TRACE(int(c.starts));
        MapOptions options;
        options.resources = c.resources;
        options.starts = c.starts;
        // The number is set in every case but may reach the writer only with
        // StartPlacement::count. With automatic starts it must be dropped, or a number left in the
        // field would limit them.
        options.startCount = 5;
        options.huts = c.huts;
        options.rivers = c.rivers;
        options.moveMisplaced = true;
        const LastEditionOptions last = lastEditionOptionsOf(options, painted);
        EXPECT_EQ(last.features.resources, c.writtenResources);
        EXPECT_EQ(last.features.starts, c.writtenStarts);
        EXPECT_EQ(last.features.startCount, c.startCount);
        EXPECT_EQ(last.features.huts, c.writtenHuts);
        EXPECT_EQ(last.features.rivers, c.writtenRivers);
        EXPECT_TRUE(last.painted);
        EXPECT_TRUE(last.repairFeatures);
        // The other choices stay as they were, so this shows that terrain only overrides them: the
        // features are left out although they are passed in, and the repair is off although
        // moveMisplaced is still set.
        options.terrainOnly = true;
        const LastEditionOptions bare = lastEditionOptionsOf(options, painted);
        EXPECT_TRUE(bare.terrainOnly);
        EXPECT_FALSE(bare.painted);
        EXPECT_FALSE(bare.repairFeatures);
    }
}

// The check runs on the choices alone and gives a text for the user, or nothing if they fit
// together. Each case has a single painted kind, so each message is tied to its kind.
TEST(MapOptions, APaintedKindNeedsAFeaturesSource) {
    const struct {
        MapOptions options;
        const char* problem;
    } cases[] = {
        {[] { MapOptions o; o.rivers = Placement::painted; return o; }(),
         "Painted rivers come from a features bitmap or scenario: name one under \"Features from\", or choose other "
         "rivers."},
        {[] { MapOptions o; o.resources = Placement::painted; return o; }(),
         "Painted resources come from a features bitmap or scenario: name one under \"Features from\", or choose "
         "other resources."},
        {[] { MapOptions o; o.starts = StartPlacement::painted; return o; }(),
         "Painted start locations come from a features bitmap or scenario: name one under \"Features from\", or "
         "choose other start locations."},
        {[] { MapOptions o; o.huts = Placement::painted; return o; }(),
         "Painted huts come from a features bitmap or scenario: name one under \"Features from\", or choose other "
         "huts."},
    };
    for (const auto& c : cases) {
        MapOptions options = c.options;
        ASSERT_TRUE(optionsProblem(options));
        EXPECT_EQ(*optionsProblem(options), c.problem);
        // A name is enough to settle the problem here; no such file is created by this test.
        options.featuresSource = "features.bmp";
        EXPECT_FALSE(optionsProblem(options));
        // The source is removed again first, so that terrain only is the sole reason for the
        // problem to go: a kind that is not written needs no source.
        options.featuresSource.clear();
        options.terrainOnly = true;
        EXPECT_FALSE(optionsProblem(options));
    }
    EXPECT_FALSE(optionsProblem(MapOptions{}));
}

// The result has two levels: no SeedField means the text is refused, while a SeedField without a
// seed means the field was left blank. Callers must keep the two apart.
TEST(MapOptions, TheSeedFieldTakesEmptyOrAWholeNumberOfThirtyTwoBits) {
    // 4294967295 is the largest value of 32 bits and one more is refused, not wrapped round to 0.
    // The long row of nines exceeds 64 bits too, so a reader that only compares afterwards could
    // miss it.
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
        // Whether the text was accepted is settled first; the seed inside exists to be compared
        // only for accepted text.
        ASSERT_EQ(field.has_value(), c.valid);
        if (field) {
            EXPECT_EQ(field->seed, c.seed);
        }
    }
}

// Blanks around the number are allowed as in the seed field, but an empty field is refused here: a
// chosen count needs a number.
TEST(MapOptions, TheStartCountIsOneToThirtyOne) {
    const struct {
        const char* text;
        std::optional<int32_t> count;
    } cases[] = {{"1", 1}, {"31", 31}, {" 8 ", 8}, {"0", std::nullopt}, {"32", std::nullopt},
                 {"", std::nullopt}, {"-3", std::nullopt}, {"eight", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(readStartCountField(c.text), c.count) << c.text;
}

using FeaturesSourceTest = ProgramStateTest;

// A features bitmap of the map's size: a start painted in the right pixel of tile 3 (pixel
// (7, 0): (220, 0, 0), a start without river edges) and a goody hut in the left pixel of tile
// 9 (pixel (2, 1)); a pixel of no features colour said with its position; the terrain
// colours quiet.
TEST_F(FeaturesSourceTest, AFeaturesBitmapIsReadAsPainted) {
    ScratchFolder scratch;
    Image layer = solidImage(16, 16, featuresBackground);
    // Each tile takes two pixels of a row, eight tiles to a row of 16, so the tile is y * 8 + x /
    // 2. Pixel (7, 0) gives 3, and pixel (2, 1) below gives 8 + 1 = 9.
    layer.pixels[7] = makeColour(220, 0, 0);
    layer.pixels[16 + 2] = featureItemColour(itemGoodyHut);
    // Index 16 * 5 + 4 is pixel (4, 5), the position the note must name. The terrain colour one
    // row below must not raise the count of 1.
    layer.pixels[16 * 5 + 4] = 0x123456;
    layer.pixels[16 * 6 + 4] = 0x298E84;  // grassland
    writeBitmap(scratch.file("map-features.bmp"), layer);
    const FeaturesSource source = readFeaturesSource(scratch.file("map-features.bmp"), 16, 16);
    ASSERT_TRUE(source.features) << source.problem;
    ASSERT_EQ(source.features->starts.size(), 1u);
    EXPECT_EQ(source.features->starts[0].tile, 3u);
    // The size is asserted before the index is used, so that a short list fails the test instead
    // of being read past its end.
    ASSERT_GT(source.features->overlays.size(), 9u);
    EXPECT_EQ(source.features->overlays[9], overlayGoodyHut);
    ASSERT_EQ(source.notes.size(), 1u);
    EXPECT_EQ(reportLineText(source.notes[0], Front::window),
              "map-features.bmp: 1 pixel is of no features colour and means nothing, the first at (4, 5)");
}

TEST_F(FeaturesSourceTest, ASourceThatCannotBeTakenSaysWhy) {
    ScratchFolder scratch;
    writeBitmap(scratch.file("small.bmp"), solidImage(16, 14, featuresBackground));
    writeBytes(scratch.file("text.bmp"), {'n', 'o'});
    using namespace game_files;
    GameFileBuilder first;
    // 128 tiles are right for 16 x 16, so the file's size matches the map and it can be refused
    // only for its missing header.
    first.raw(wchrBlock(0)).raw(wmapBlock(16, 16)).raw(tileSection(128, Bytes(128, 0x22)));
    writeBytes(scratch.file("first.bic"), first.bytes());
    const struct {
        std::string name;
        std::string problem;
    } cases[] = {
        {"small.bmp", "small.bmp is 16 x 14 and the map 16 x 16: a features bitmap has the size of its map."},
        {"text.bmp", "text.bmp is no bitmap that Tilewerk can read."},
        {"first.bic", "The features of first.bic cannot be taken: it has no scenario header of the last edition."},
        {"notes.txt", "Features come from a features bitmap (.bmp, .png) or a scenario (.biq); notes.txt is neither."},
    };
    // notes.txt is not written to the folder, yet its message speaks of the kind of file: the
    // extension is judged before the file is opened.
    for (const auto& c : cases) {
        const FeaturesSource source = readFeaturesSource(scratch.file(c.name), 16, 16);
        EXPECT_FALSE(source.features) << c.name;
        EXPECT_EQ(source.problem, c.problem);
    }
    const FeaturesSource missing = readFeaturesSource(scratch.file("gone.bmp"), 16, 16);
    EXPECT_FALSE(missing.features);
    // Only the start of the message is compared, which names the whole path; what follows is left
    // open.
    EXPECT_EQ(missing.problem.rfind("Cannot read " + scratch.file("gone.bmp"), 0), 0u) << missing.problem;
}

// A last-edition scenario's own features: its start location (a "SLOC" record at (8, 2), with
// the start bit +43, 0x08, on its tile) and its goody hut (+33, 0x20), in records whose other
// bytes are zero.
TEST_F(FeaturesSourceTest, ALastEditionScenarioGivesItsOwnFeatures) {
    using namespace game_files;
    ScratchFolder scratch;
    // The section starts with its tag and the count of records. Each record then takes 49 bytes: a
    // length of 45, which does not count its own four bytes, and the 45 bytes after it.
    Bytes tiles(8, 0);
    putText(tiles, 0, "TILE");
    putInt32(tiles, 4, 128);
    for (int i = 0; i < 128; ++i) {
        Bytes record(49, 0);
        putInt32(record, 0, 45);
        putInt32(record, 6, -1);
        record[38] = 0x22;
        // Tile 20 is the one at (8, 2): 2 * 8 + 8 / 2. The bit here and the position in the "SLOC"
        // record must name the same tile.
        if (i == 20) record[43] = 0x08;
        if (i == 40) record[33] = 0x20;
        tiles.insert(tiles.end(), record.begin(), record.end());
    }
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(0)).raw(laterWmap(16, 16, 26)).raw(tiles);
    // One record of 16 bytes, which is four numbers; the last two are the x and y of the start.
    b.text("SLOC").int32(1).int32(16).int32(0).int32(0).int32(8).int32(2);
    writeBytes(scratch.file("own.biq"), b.bytes());
    const FeaturesSource source = readFeaturesSource(scratch.file("own.biq"), 16, 16);
    ASSERT_TRUE(source.features) << source.problem;
    ASSERT_EQ(source.features->starts.size(), 1u);
    EXPECT_EQ(source.features->starts[0].tile, 20u);
    ASSERT_GT(source.features->overlays.size(), 40u);
    EXPECT_EQ(source.features->overlays[40], overlayGoodyHut);
    EXPECT_TRUE(source.notes.empty());
    // Of another size than the map: not its features.
    EXPECT_FALSE(readFeaturesSource(scratch.file("own.biq"), 32, 16).features);
}

}  // namespace
